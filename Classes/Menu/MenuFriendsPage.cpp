/*
 * Shows either the friends or the requests, as the kind given at construction says. loadData()
 * drops a fetch that still runs, then listFriends() or listRequests() empties the hub's list,
 * starts the wait and collects the pages. Each page puts its cards into the player cache and its
 * entries into the hub. When the fetch ends, onListed() sorts the lists, signals the change and
 * lets updateTable() build the rows from the hub and the cache.
 */
#include "Menu/MenuFriendsPage.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuFriendsRow.h"
#include "Menu/MenuProfile.h"
#include "PagedReply.h"
#include "Part/MyTableView.h"
#include "Protocol/FriendMessages.h"
#include "WaitLayer.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

/// Offsets from the middle of the screen.
namespace Src {
const LabelSystemInfo lbTitlePlayer{26, kWhite, {-254, 205}};
const LabelSystemInfo lbTitleScore{26, kWhite, {167, 205}};
const LabelSystemInfo lbTitleStatus{26, kWhite, {386, 205}};
const LabelSystemInfo lbTitleOption{26, kWhite, {258, 205}};
constexpr Size kTableSize{844, 456};
constexpr Vec2 posTable{95, -41};
} // namespace Src

namespace {

constexpr int kVipWeight = 500;
constexpr int kOnlineWeight = 10000;

// The sort key. An online player of VIP level 3 and level 40 gets 3 * 500 + 40 + 10000 = 11540,
// the same player offline 1540. Online players thus come first as long as VIP and level together
// stay below 10000. A player missing from the cache counts 0 for that part.
int standing(uint32_t uid, bool online)
{
    const std::shared_ptr<CPlayerDetailInfo> player = DataMng::Get()->players().getPlayer(uid);
    return (player ? player->vipLevel * kVipWeight + player->level : 0) + (online ? kOnlineWeight : 0);
}

// Updates the cached player, or adds one if the id is new.
void storeCard(const PlayerSimpleInfo& card)
{
    MsgTrans::Copy(*DataMng::Get()->players().getPlayerOrNew(card.playerId), card);
}

} // namespace

MenuFriendsPage::MenuFriendsPage(Kind kind) : mKind(kind)
{
    buildTitles();
    buildTable();
}

void MenuFriendsPage::buildTitles()
{
    addChild(centred(LoadLabel(Src::lbTitlePlayer, TextMng::get("Player"))));
    if (mKind == kFriends) {
        addChild(centred(LoadLabel(Src::lbTitleScore, TextMng::get("TotalCoin"))));
        addChild(centred(LoadLabel(Src::lbTitleStatus, TextMng::get("Status"))));
    } else {
        addChild(centred(LoadLabel(Src::lbTitleOption, TextMng::get("Options"))));
    }
}

void MenuFriendsPage::buildTable()
{
    mTable = addChild(new MyTableView(Src::kTableSize, false));
    mTable->setPosition(ccex::P::middle(Src::posTable));
    mTable->setOnTouchCallBack([this](int row) { openProfile(row); });
}

void MenuFriendsPage::openProfile(int row)
{
    playPressSound();
    // The sound plays for any touch, but an index outside the rows opens nothing.
    if (row < 0 || size_t(row) >= mTable->rows().size())
        return;
    // The cast holds because updateTable() fills this table with MenuFriendsRow only.
    const uint32_t uid = static_cast<MenuFriendsRow*>(mTable->rows()[row].get())->uid();
    // Only the friends page passes a callback, which fetches the list again; the requests page
    // passes an empty one.
    if (mKind == kFriends)
        MenuProfile::OpenMenuProfileOther(uid, true, guarded(this, [this] { loadData(); }));
    else
        MenuProfile::OpenMenuProfileOther(uid, true, {});
}

void MenuFriendsPage::loadData()
{
    // The earlier fetch has to go before the list is cleared, or its late pages would be added to
    // the new list as duplicates. The pointer is cleared in the same step.
    if (mLoading)
        std::exchange(mLoading, nullptr)->removeFromParent();
    if (mKind == kFriends)
        listFriends();
    else
        listRequests();
}

void MenuFriendsPage::listFriends()
{
    const int replyId = res_get_friends_list::kId;
    // The pages are only ever appended, so a second load without this would list each friend
    // twice.
    DataMng::Get()->friends().friends.clear();
    GameScene::Get()->waitLayer()->beginWait(replyId, TextMng::get("OnLoading"), kReplyTimeout, false);
    // The fetch ends with the page whose number reaches the page count: of 3 pages, 1 and 2 are
    // followed by another and 3 is the last. A page count of 0 ends it too.
    mLoading = PagedReply::listen<res_get_friends_list>(
        this, {.ask = [](int page) { ClientHelper::DoGetFriendsList(page, {}); },
               .number = [](const res_get_friends_list& part) { return int(part.page); },
               .isLast = [](const res_get_friends_list& part) { return part.page >= part.pageCount; },
               .take =
                   [](const res_get_friends_list& part) {
                       // The card goes into the cache along with the entry, because sorting and
                       // row building look the player up there.
                       for (const FriendPlayerInfo& entry : part.friends) {
                           storeCard(entry.card);
                           DataMng::Get()->friends().friends.push_back(
                               {entry.card.playerId, entry.online != 0, entry.serverGameType});
                       }
                   },
               .done = [this](PagedReply::End) { onListed(); }});
}

void MenuFriendsPage::listRequests()
{
    const int replyId = res_get_appl_list::kId;
    DataMng::Get()->friends().requests.clear();
    // The wait is opened under the reply's id, and onListed() must end it under the same one,
    // which it picks by kind.
    GameScene::Get()->waitLayer()->beginWait(replyId, TextMng::get("OnLoading"), kReplyTimeout, false);
    mLoading = PagedReply::listen<res_get_appl_list>(
        this, {.ask = [](int page) { ClientHelper::DoGetFriendsAppl(page, {}); },
               .number = [](const res_get_appl_list& part) { return int(part.page); },
               .isLast = [](const res_get_appl_list& part) { return part.page >= part.pageCount; },
               .take =
                   [](const res_get_appl_list& part) {
                       // A request keeps only the player's id in the hub; the rest is read from
                       // the cache.
                       for (const PlayerSimpleInfo& card : part.applicants) {
                           storeCard(card);
                           DataMng::Get()->friends().requests.push_back(card.playerId);
                       }
                   },
               .done = [this](PagedReply::End) { onListed(); }});
}

/// However the list ended, the wait ends with it: a server that sends nonsense must not keep the screen blocked.
void MenuFriendsPage::onListed()
{
    // Forgets the finished fetch, so that a later loadData() does not try to remove it.
    mLoading = nullptr;
    GameScene::Get()->waitLayer()->endWait(mKind == kFriends ? res_get_friends_list::kId : res_get_appl_list::kId);
    FriendsMng& friends = DataMng::Get()->friends();
    // Highest standing first; the stable sort leaves players of equal standing in the order in
    // which they arrived.
    std::ranges::stable_sort(friends.friends, std::ranges::greater(),
                             [](const FriendData& f) { return standing(f.uid, f.online); });
    // No online state is kept for requests. Passing true adds the same weight to each, so VIP and
    // level alone decide.
    std::ranges::stable_sort(friends.requests, std::ranges::greater(),
                             [](uint32_t uid) { return standing(uid, true); });
    // Sent after the sorting, so that listeners find the lists in their final order.
    friends.changed.emit();
    updateTable();
}

void MenuFriendsPage::updateTable()
{
    auto& rows = mTable->rows();
    rows.clear();
    const FriendsMng& friends = DataMng::Get()->friends();
    const PlayerCache& players = DataMng::Get()->players();
    if (mKind == kFriends) {
        for (const FriendData& entry : friends.friends) {
            // An entry without a cached player gets no row, so the table can be shorter than the
            // hub's list. That is why openProfile() takes the id from the row and not from the
            // list at the same index.
            if (players.getPlayer(entry.uid))
                rows.emplace_back(new MenuFriendsRow(entry.uid, entry.online, entry.serverGameType));
        }
    } else {
        // A request's row gets a callback that rebuilds the table from the hub, without a new
        // fetch.
        for (const uint32_t uid : friends.requests) {
            if (players.getPlayer(uid))
                rows.emplace_back(new MenuFriendsRow(uid, guarded(this, [this] { updateTable(); })));
        }
    }
    // Comes last, once the new rows are complete.
    mTable->updateData();
}
