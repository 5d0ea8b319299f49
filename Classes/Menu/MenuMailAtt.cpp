/*
 * Lays out a mail's items in a grid on a panel, with a caption above them.
 */
#include "Menu/MenuMailAtt.h"

#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Part/PropList.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcMenuMailAtt {
const SpriteInfo spPanel{"image_menu_mail_bg_mail_datail.png", {0, -155}};
const SpriteInfo spTips{"image_menu_mail_bg_tips.png", {-337, -79}};
const LabelSystemInfo lbTips{23, kWhite, {-417, -79}, Anchor::kLeft, HAlign::Left};
constexpr Vec2 posFirstItem{-330, -155};
constexpr Vec2 itemPitch{220, -50};
constexpr size_t kItemsPerRow = 4;
constexpr size_t kMostItems = 8;
/// Two rows stand a little higher, to stay on the panel.
constexpr float kTwoRowsRise = 25;
constexpr float kItemScale = 0.4f;
} // namespace SrcMenuMailAtt

using namespace SrcMenuMailAtt;

MenuMailAtt::MenuMailAtt(const std::vector<CItemPair>& items)
{
    addChild(centred(LoadSprite(spPanel)), 0);
    addChild(centred(LoadSprite(spTips)), 0);
    addChild(centred(LoadLabel(lbTips, TextMng::get("MailAttList"))), 0);

    // Items beyond the eighth are not drawn, though the mail still holds them.
    const size_t shown = std::min(items.size(), kMostItems);
    const float rise = shown > kItemsPerRow ? kTwoRowsRise : 0;
    for (size_t i = 0; i < shown; ++i) {
        auto* item = addChild(new PropNode(items[i].id, items[i].count), 1);
        item->setScale(kItemScale);
        // The index gives column and row; the row needs the whole-number division before the cast.
        // With six items, index 5 is column 1 of row 1: x is -330 + 220 = -110 and y is -155 - 50
        // + 25 = -180. The first row is then at -130, so the two lie evenly about the panel's
        // middle at -155.
        const Vec2 offset{posFirstItem.x + itemPitch.x * float(i % kItemsPerRow),
                          posFirstItem.y + itemPitch.y * float(i / kItemsPerRow) + rise};
        item->setPosition(ccex::P::middle(offset));
    }
}
