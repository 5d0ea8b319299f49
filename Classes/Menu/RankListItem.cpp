/*
 * Composes a ranking row from a rank mark, a metal plate, the shared player row, the value and the
 * award. RankListItem does all of that in its constructor, and the two other classes only vary its
 * setting: OthersRankItem adds a background and remembers the uid, while MyRankItem holds a
 * finished row and shifts it. The index counts from zero, and a negative one runs through the same
 * code as an unranked player.
 */
#include "Menu/RankListItem.h"

#include "Config/TextMng.h"
#include "Data/Formatting.h"
#include "Data/RankMng.h"
#include "Global.h"
#include "Part/PlayerRow.h"
#include "Part/WidgetKit.h"

#include <array>

/// In the row's coordinates, from its bottom-left corner.
namespace SrcMenuRank {
const LabelSystemInfo rankValueInfo{34, {109, 18, 11}, {74, 42}};
// Medals stand at the same spot as the rank's number, and a row has one or the other.
const std::array<SpriteInfo, 3> spFirstThree{{{"image_menu_rank_sp_rank_first.png", {74, 42}},
                                              {"image_menu_rank_sp_rank_second.png", {74, 42}},
                                              {"image_menu_rank_sp_rank_third.png", {74, 42}}}};
// The first three plates belong to the first three ranks, and the last one serves everyone else,
// so it must stay last.
const std::array<SpriteInfo, 4> spRankPlate{{{"image_menu_rank_1.png", {310, 53}},
                                             {"image_menu_rank_2.png", {310, 53}},
                                             {"image_menu_rank_3.png", {310, 53}},
                                             {"image_menu_rank_4.png", {310, 53}}}};
/// The avatar, and the column of the name, the VIP badge and the city.
const PlayerRow::Layout kPlayer{{184, 45}, 237};
const LabelSystemSimInfo scoreValueInfo2{24, {545, 38}};
const LabelSystemInfo awardValueInfo{25, kWhite, {757, 24}, Anchor::kBottom};
const SpriteInfo spInfoBG{"image_menu_rank_info_bg.png", {426, 40}};
constexpr Color kValueColor{255, 233, 40};
constexpr float kOutlineWidth = 2;
constexpr float kValueWidth = 190;
/// Centred at 757, it keeps inside the row's background, whose right edge stands 55 further.
constexpr float kAwardWidth = 100;
/// Of the own row, which stands on no background of its own.
constexpr float kOwnRowDrop = -4;
} // namespace SrcMenuRank

using namespace SrcMenuRank;

RankListItem::RankListItem(const CRankItem& item, int index)
{
    buildRank(index);
    addChild(new PlayerRow(
        kPlayer, {item.uid, item.name, item.vipLevel, item.avatarId, item.customAvatarVersion, item.address}));
    buildValues(item);
}

void RankListItem::buildRank(int index)
{
    // Index 0 gets the first medal, index 3 the number 4, and index -1 the text for the unranked.
    if (index >= 0 && size_t(index) < spFirstThree.size()) {
        addChild(LoadSprite(spFirstThree[size_t(index)]));
    } else {
        Label* rank =
            addChild(LoadLabel(rankValueInfo, index < 0 ? TextMng::get("NotOnTheRank") : std::to_string(index + 1)));
        rank->setOutline(kWhite, kOutlineWidth);
    }
    // Index 2 takes the third plate. Index 3 fails the test against size() - 1 = 3 and takes the
    // last, as do index 50 and index -1.
    const size_t plate = index >= 0 && size_t(index) < spRankPlate.size() - 1 ? size_t(index) : spRankPlate.size() - 1;
    addChild(LoadSprite(spRankPlate[plate]));
}

void RankListItem::buildValues(const CRankItem& item)
{
    Label* value = addChild(LoadLabel(scoreValueInfo2, formatRankValue(item.value)));
    value->setTextColor(kValueColor);
    // The outline has the colour of the text itself, so it makes the figures bolder instead of
    // setting them off.
    value->setOutline(kValueColor, kOutlineWidth);
    value->setShrinkWidth(kValueWidth);

    // An item id of 0 means that there is no award, and an encouraging text fills the column.
    const std::string award = item.awardItemId != 0
                                  ? Global::GetDescript(CItemPair{item.awardItemId, item.awardCount}, 1)
                                  : TextMng::get("WorkHarder");
    addChild(LoadLabel(awardValueInfo, award))->setShrinkWidth(kAwardWidth);
}

OthersRankItem::OthersRankItem(const CRankItem& item, int index) : RankListItem(item, index), mUid(item.uid)
{
    // The base constructor has already added the row's parts, so the background needs a lower
    // depth to lie behind them.
    addChild(LoadSprite(spInfoBG), -1);
}

MyRankItem::MyRankItem(const CRankItem& item, int index)
{
    // The row is a child here, not a base class, so the drop applies inside this node and whoever
    // places the node need not allow for it.
    addChild(placed(new RankListItem(item, index), {0, kOwnRowDrop}));
}
