/*
 * Translates message records into the client's records, turning numeric flags into bools and
 * packed text into strings. Numbers on a player's card first pass through WireValues, and one that
 * it withholds leaves the target's earlier value in place. The detailed player copy builds on the
 * simple one.
 */
#include "Data/MsgTrans.h"

#include "Config/RemoteConfig.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Data/MailMng.h"
#include "Data/PlayerCache.h"
#include "Data/Rooms.h"
#include "Data/ShopItemMng.h"
#include "Data/VipMng.h"
#include "Data/WireValues.h"
#include "Protocol/CasinoMessages.h"
#include "velk/Clock.h"

void MsgTrans::Copy(MailItemData& item, const MailSimpleInfo& info)
{
    item.mailId = info.mailId;
    item.sender = info.senderId;
    item.senderName = info.senderName.str();
    item.read = info.read != 0;
    item.hasAttachment = info.hasAttachments != 0;
    item.time = info.sendTime;
    item.title = info.title.str();

    const bool fromSystem = info.senderId == MailSimpleInfo::kSystemSender;
    item.senderAvatarId = fromSystem ? PlayerCache::kSystemAvatarId : info.senderAvatarId;
    item.senderVipLevel = fromSystem ? PlayerCache::kSystemVipLevel : info.senderVipLevel;
    // The flag is only set here and not cleared, so a record that was permanent stays so when
    // another mail is copied into it.
    if (info.mailId >= MailSimpleInfo::kFirstPermanentId)
        item.permanent = true;
}

void MsgTrans::Copy(CItemInfo& item, const ItemInfo& info)
{
    item.id = info.itemId;
    item.name = info.name.str();
    item.icon = info.icon;
    item.vipLevelNeeded = info.vipLevelNeeded;
    item.canSend = info.giftable != 0;
    item.text = info.description.str();
    // This replaces the whole list, so copying into the same record twice does not double its
    // contents, unlike those of a shop pack.
    item.contents = WireValues::items(info.items());
}

void MsgTrans::Copy(CPlayerDetailInfo& player, const PlayerSimpleInfo& info)
{
    player.uid = info.playerId;
    player.setName(info.nickname.str());
    if (const auto score = WireValues::onCard(info.playerId, info.score))
        player.score = *score;
    // The level must be one that the VIP data allows for. If it is refused, the record keeps the
    // level it had.
    if (WireValues::acceptOnCard(info.playerId, DataMng::Get()->vip().canBe(info.vipLevel)))
        player.vipLevel = info.vipLevel;
    player.avatarId = info.avatarId;
    player.address = info.location.str();
    player.customAvatarVersion = info.customAvatarVersion;
    player.showLocation = info.showLocation != 0;
}

void MsgTrans::Copy(CPlayerDetailInfo& player, const PlayerDetailInfo& info)
{
    // The card fills the fields that both kinds of message share; the rest below comes with the
    // detailed message only.
    Copy(player, info.card);
    const uint32_t id = info.card.playerId;
    if (const auto exp = WireValues::onCard(id, info.exp))
        player.exp = *exp;
    player.level = info.level;
    if (const auto vipExp = WireValues::onCard(id, info.vipExp))
        player.vipExp = *vipExp;
    // The stamp is set even if some of the values were withheld.
    player.fetchTime = velk::Clock::wallSeconds();
    if (const auto tickets = WireValues::onCard<int>(id, info.tickets))
        player.tickets = *tickets;
    player.nicknameChanged = info.nicknameChanged != 0;
    player.achievementPoints = info.achievementPoints;
    if (const auto jossPoints = WireValues::onCard<int>(id, info.jossPoints))
        player.jossPoints = *jossPoints;
    player.prayerWaitSeconds = static_cast<int>(info.prayerWaitSeconds);
    if (const auto deposit = WireValues::onCard(id, info.bankDeposit))
        player.bankDeposit = *deposit;
    player.keys = info.keys;
}

void MsgTrans::Copy(CRoomBase& room, const CasinoBaseInfo& info)
{
    room.roomId = info.roomId;
    room.reserved = info.reserved;
    room.minScore = info.minScore;
    // A maximum of 0 means no limit. Kept as 0 it would count as reached by everybody, so it
    // becomes 4611686018427387903, and comparisons need no special case.
    room.maxScore = info.maxScore != 0 ? info.maxScore : CRoomBase::kNoMaxScore;
    room.vipOnlyLevel = info.vipOnlyLevel;
    room.levelNeeded = info.levelNeeded;
    room.vipLockLevel = info.vipLockLevel;
    // The setting is read at the time of the copy, so a later change to it does not reach rooms
    // copied before.
    room.awardsTickets = info.awardsTickets != 0 && RemoteConfig::Get()->tickets_use;
}

void MsgTrans::Copy(CShopData& pack, const StoreItem& info)
{
    pack.shopIndex = info.shopIndex;
    pack.badge = info.badge;
    pack.price = static_cast<int32_t>(info.price);
    pack.productId = info.productId.str();
    // A pack's count keeps its low 32 bits.
    for (const ItemPair& pair : info.items()) {
        // A pair for which WireValues gives no item is skipped, so the pack can end up with fewer
        // items than the message. The others are appended to what the pack already holds.
        if (const auto kept = WireValues::item<int32_t>(pair.itemId, pair.count))
            pack.contents.push_back(*kept);
    }
}

std::vector<CItemPair> MsgTrans::ToItems(const std::vector<ItemPair>& pairs)
{
    return WireValues::items(pairs);
}
