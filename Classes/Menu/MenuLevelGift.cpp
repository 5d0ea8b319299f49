/*
 * Fills a sideways scrolling grid with one card for each level gift in the player's data. The
 * cards get only their index into that list and the constructor does not look at the gifts
 * themselves, so the order of the list is the order of the row.
 */
#include "Menu/MenuLevelGift.h"

#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/LevelUpInfoMng.h"
#include "FunnelNode.h"
#include "Menu/LevelGiftItem.h"
#include "Part/CellGrid.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuLevelGift {
// Along is the scrolling direction, here horizontal, and across is the vertical one.
const CellGrid::Layout kCards{.view = {1334, 600},
                              .direction = ScrollView::Direction::Horizontal,
                              .along = 136,
                              .alongStep = 215,
                              .trailing = 136,
                              .across = 372,
                              .acrossSize = 750};
/// The row's lower-left corner from the middle.
constexpr Vec2 posCards{-666, -375};
} // namespace SrcMenuLevelGift

using namespace SrcMenuLevelGift;

MenuLevelGift::MenuLevelGift() : MenuFullBase(false, 0, kPlain)
{
    ClientHelper::DoLogAction(FunnelNode::kLevelGiftsOpened);
    setTitle(TextMng::get("LevelGift"));

    auto* cards = addChild(new CellGrid(kCards));
    cards->setPosition(ccex::P::middle(posCards));
    const size_t count = DataMng::Get()->levelUpInfo().gifts.size();
    for (size_t i = 0; i < count; ++i)
        cards->add(new LevelGiftItem(int(i)));
    // Comes after the last card is added, so that the layout covers them all.
    cards->layOut();
}
