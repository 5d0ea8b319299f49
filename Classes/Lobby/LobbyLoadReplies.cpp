/*
 * Each function takes one kind of login reply and writes it into the data hub. The caller picks
 * the function by overload on the reply's type and moves to its next step once it returns, so a
 * reply that is turned down here does not stop the loading. The items, mails, crates, VIP levels
 * and level-up gifts are emptied before they are filled, so a repeated reply replaces them.
 * Friends arrive in pages and are only appended, which leaves the clearing to whoever asks for the
 * first page.
 */
#include "Lobby/LobbyLoadReplies.h"

#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/CommonInfoMng.h"
#include "Data/CrateDataMng.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/GameMng.h"
#include "Data/ItemMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/MailMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Data/RedPkgMng.h"
#include "Data/ShopItemMng.h"
#include "Data/VipMng.h"
#include "Data/WireValues.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "shared/android/Alert.h"
#include "velk/Log.h"

namespace {

/// What the top VIP level needs to be left: out of reach.
constexpr int kTopVipThreshold = 1'000'000'000;

DataMng& hub()
{
    return *DataMng::Get();
}

} // namespace

namespace LobbyLoadReplies {

void store(const res_get_player_detail_info& reply)
{
    CPlayerDetailInfo& self = *hub().self;
    if (reply.player.card.playerId != self.uid) {
        velk::Log::Error(velk::kTraceTag, "the detail of player %u is not the own",
                         unsigned(reply.player.card.playerId));
        return;
    }
    MsgTrans::Copy(self, reply.player);
}

void store(const res_item_list& reply)
{
    // The init drops what an earlier login left, so an empty reply leaves an empty bag.
    ItemMng& items = hub().items();
    items.init();
    for (const ItemInfo& info : reply.items) {
        CItemInfo item;
        MsgTrans::Copy(item, info);
        items.addItemInfo(item);
    }
}

void store(const res_mail_list& reply)
{
    MailMng& mail = hub().mail();
    mail.init();
    for (const MailSimpleInfo& info : reply.mails)
        MsgTrans::Copy(*mail.addMail(), info);
    // The sort comes last because addMail hands out an entry before it is filled; sorting earlier
    // would compare blank mails.
    mail.sort();
}

void store(const res_crate_info& reply)
{
    CrateDataMng& crates = hub().crates();
    crates.init();
    for (const CrateClientInfo& crate : reply.crates)
        crates.add({static_cast<int>(crate.waitSeconds), MsgTrans::ToItems(crate.items())});
    crates.reset(reply.currentCrate, static_cast<int>(reply.secondsLeft));
}

// The rows are the levels, in order, so a row whose figure is spoilt spoils the table: none of it is taken.
void store(const res_vip_info& reply)
{
    std::vector<CVipData>& levels = hub().vip().levels;
    levels.clear();
    for (const VIPClientInfo& level : reply.levels) {
        const auto needed = WireValues::count<int>(reply.kId, level.vipExpNeeded);
        // Returning here still counts as a stored reply: the loading goes on, with no VIP levels
        // at all.
        if (!needed) {
            levels.clear();
            return;
        }
        // For now threshold holds what reaching the level takes; the loop below shifts it one row
        // up. Needs of 0, 100 and 500 become 100, 500 and 1,000,000,000.
        levels.push_back({level.vipLevel, *needed, MsgTrans::ToItems(level.items())});
    }
    // The server gives what a level needs to be reached; the hub keeps what it needs to be left.
    for (size_t k = 0; k + 1 < levels.size(); ++k)
        levels[k].threshold = levels[k + 1].threshold;
    // An empty reply has no last row to write to. The loop above is fit for it too: k + 1 < size()
    // is false at once, where size() - 1 would wrap round.
    if (!levels.empty())
        levels.back().threshold = kTopVipThreshold;
}

void store(const res_red_envelope_list& reply)
{
    for (const RedPkgConfigInfo& info : reply.envelopes) {
        hub().redPkgs().getConfigsJustForLoad(info.kind).push_back(
            {info.kind, info.reserved1, info.reserved2, info.score, info.reserved3});
    }
}

void store(const res_level_up_info& reply)
{
    std::vector<LevelUpData>& gifts = hub().levelUpInfo().gifts;
    gifts.clear();
    for (const LevelUpClientInfo& gift : reply.gifts)
        gifts.push_back({gift.level, gift.taken != 0, MsgTrans::ToItems(gift.items())});
}

void store(const res_get_friends_list& reply)
{
    for (const FriendPlayerInfo& info : reply.friends) {
        // The card goes to the shared player cache, and the friend list keeps just the uid with
        // the online state and the game, so names and the like are looked up by uid.
        const uint32_t uid = info.card.playerId;
        MsgTrans::Copy(*hub().players().getPlayerOrNew(uid), info.card);
        hub().friends().friends.push_back({uid, info.online != 0, info.serverGameType});
    }
}

bool isLastFriendsPage(const res_get_friends_list& reply)
{
    // With three pages, 1 and 2 give false and 3 gives true. A page count of 0 makes the first
    // page the last, so a player without friends does not wait for more.
    return reply.page >= reply.pageCount;
}

void store(const res_get_common_info& reply)
{
    CommonInfoMng& info = hub().commonInfo();
    info.init();
    info.setMonthCard(reply.monthCard);
    info.monthCardShopIndex = reply.monthCard.pack.shopIndex;
    info.commentReward = static_cast<int>(reply.commentReward);

    CShopData pack;
    MsgTrans::Copy(pack, reply.monthCard.pack);
    hub().shop().monthCardList = {pack};
}

void store(const res_game_list& reply)
{
    GameMng& games = hub().games();
    games.reserved = reply.reserved;
    // The position in the reply is the game's kind. If the hub knows 10 games and 12 arrive, 0 to
    // 9 are stored, one alert is shown at 10 and 11 is not looked at; the titles are still set up
    // afterwards.
    for (size_t kind = 0; kind < reply.games.size(); ++kind) {
        const std::shared_ptr<CGameInfoBase> game = games.getGameInfo(kind);
        if (!game) {
            Zorv::ShowAlert("", "Game List Wrong");
            break;
        }
        const GameListEntry& entry = reply.games[kind];
        game->serverType = entry.serverGameType;
        game->reserved = entry.reserved;
        game->levelNeeded = entry.levelNeeded;
        game->vipLevelNeeded = entry.vipLevelNeeded;
        game->unlocked = entry.unlocked();
        game->badge = entry.badge;
    }
    games.initGameTitle();
}

void store(const res_get_server_time& reply)
{
    // Has to be in before the loading ends, since LobbyLoadingLayer::enterGame decides by this
    // clock.
    Global::SetNow(reply.time);
}

void store(const res_get_game_switches& reply)
{
    std::vector<int> kinds;
    for (const int32_t kind : reply.gameKinds) {
        if (kind >= 0 && kind < kGameKindCount)
            kinds.push_back(kind);
        else
            velk::Log::Error(velk::kTraceTag, "game switches: %d is no game", int(kind));
    }
    // The list is handed over even when no valid kind is left, so it replaces the earlier one with
    // an empty one.
    RemoteConfig::Get()->setGameAccess(std::move(kinds));
}

} // namespace LobbyLoadReplies
