/*
 * Builds one prize tile from the hub's ticket list, once, in the constructor; a later change of
 * price or stock does not reach a tile that is already built.
 */
#include "Menu/TickkNode.h"

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/TicketsMng.h"
#include "Menu/TickkItem.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTickkNode {
const LabelSystemInfo lbNeed{24, {109, 18, 11}, {0, -72}};
const SpriteInfo spSoldOut{"image_menu_phoneFare_soldout.png", {71, 35}};
constexpr Color kNeedOutline{102, 102, 51};
constexpr float kNeedOutlineWidth = 2;
} // namespace SrcTickkNode

using namespace SrcTickkNode;

TickkNode::TickkNode(int index) : mIndex(index)
{
    setAnchor(Anchor::kTop);
    const std::vector<CTicketsUse>& prizes = DataMng::Get()->tickets().prizes;
    // The node keeps its index but gets no children, so index() still returns what was asked for.
    if (index < 0 || size_t(index) >= prizes.size())
        return;
    const CTicketsUse& prize = prizes[size_t(index)];
    addChild(new TickkItem(prize.itemId));
    Label* need = addChild(LoadLabel(lbNeed, TextMng::getFmt("MenuTickkNeed_D", int(prize.ticketsNeeded))));
    need->setOutline(kNeedOutline, kNeedOutlineWidth);
    // Only a stock of exactly 0 is marked, and the mark is added after the picture and the price.
    if (prize.stock == 0)
        addChild(LoadSprite(spSoldOut));
}
