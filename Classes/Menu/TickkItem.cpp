/*
 * Shows a prize's picture at once if the tickets' resources are in place, and otherwise a loading
 * picture whose timer asks again every second until loadOk can replace it.
 */
#include "Menu/TickkItem.h"

#include "Config/SourceMaper.h"
#include "velk/Exception.h"
#include "velk/Format.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTickkItem {
const SpriteInfo spLoading{"image_duobao_loading.png"};
const SpriteInfo spLoadingError{"image_duobao_loading_error.png"};
constexpr float kCheckSeconds = 1;
} // namespace SrcTickkItem

using namespace SrcTickkItem;

TickkItem::TickkItem(int goodsId) : mGoodsId(goodsId)
{
    if (SourceMaper::Get()->isSourceOKForTickets()) {
        loadOk();
        return;
    }
    Sprite* loading = addChild(LoadSprite(spLoading));
    loading->schedule("Load", kCheckSeconds, [this](float) {
        if (!SourceMaper::Get()->isSourceOKForTickets())
            return;
        // The picture goes with its timer, which then runs no more.
        loadOk();
    });
}

std::string TickkItem::pictureOf(int goodsId)
{
    return velk::format("image_ticket_p_%d.png", goodsId);
}

void TickkItem::loadOk()
{
    removeAllChildren();
    Sprite* picture = nullptr;
    // Resources being in place does not mean that this prize has a picture: a load that throws
    // ends in the error picture. The old children are already gone by now, so exactly one picture
    // remains.
    try {
        picture = LoadSprite(SpriteInfo{pictureOf(mGoodsId)});
    } catch (const velk::Exception&) {
        picture = LoadSprite(spLoadingError);
    }
    addChild(picture);
}
