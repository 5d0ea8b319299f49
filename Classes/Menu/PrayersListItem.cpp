/*
 * Looks up one visitor in the owner's list and that visitor's player in the cache, then lays out
 * the player, the winnings and the time. All is read once in the constructor, so a row does not
 * follow later changes of either store and must be built after the data is there.
 */
#include "Menu/PrayersListItem.h"

#include "Config/GlobalTime.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Data/PrayDataMng.h"
#include "Part/PlayerRow.h"
#include "velk_engine2dx/Kit.h"

/// From the row's bottom-left corner.
namespace SrcPrayersListItem {
constexpr engine::Size kCellSize{581, 85};
const PlayerRow::Layout kPlayer{{44, 45}, 96};
const LabelSystemInfo lbScore{25, {198, 112, 32}, {329, 22}, Anchor::kBottom};
const LabelSystemInfo lbTime{25, kWhite, {500, 22}, Anchor::kBottom};
const SpriteInfo spLine{"image_menu_pray_line.png", {313, 0}};
/// The score stands between the name and the time, which ends inside the list's frame.
constexpr float kScoreWidth = 130;
// Centred at 500, the time reaches from 444 to 556 at most, within the row's 581.
constexpr float kTimeWidth = 112;
} // namespace SrcPrayersListItem

using namespace SrcPrayersListItem;

PrayersListItem::PrayersListItem(uint32_t ownerUid, int index)
{
    DataMng& hub = *DataMng::Get();
    const PrayVisitor* visitor = hub.prayers().getVisitor(ownerUid, index);
    const auto player = visitor ? hub.players().getPlayer(visitor->uid) : nullptr;
    // The cell keeps its size even when left empty, so the rows after it still match their places
    // in the list.
    if (!player)
        return;

    PlayerRow::Who who = PlayerRow::Who::of(*player);
    // The viewer's own row says so in words instead of giving the nickname.
    if (player->uid == hub.self->uid)
        who.name = TextMng::get("NameMyself");
    // A pseudo uid, such as that of a hidden visitor, has no VIP level to show.
    who.vipShown = player->uid > PlayerCache::kLastPseudoUid;
    addChild(new PlayerRow(kPlayer, who));

    const std::string won =
        visitor->score != 0 ? TextMng::getFmt("LastPrayGetScore_L", visitor->score) : TextMng::get("PrayedNearly");
    // Long texts in any language are shrunk, so that score and time do not run into each other.
    addChild(LoadLabel(lbScore, won))->setShrinkWidth(kScoreWidth);
    addChild(LoadLabel(lbTime, Global::GetTimeGapString(visitor->secondsAgo)))->setShrinkWidth(kTimeWidth);
    addChild(LoadSprite(spLine));
}

engine::Size PrayersListItem::getCellSize() const
{
    return kCellSize;
}
