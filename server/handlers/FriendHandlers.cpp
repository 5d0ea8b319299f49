/*
 * Handles friend lists and the requests that lead to them. A request is stored by addFriend(),
 * then either turned into a friendship by acceptFriend() or dropped by refuseFriend(). The lists
 * live in one store shared by all players, so a change reaches both sides even when one is away.
 * The player who acts is answered first, and tell() then notifies those concerned who are online.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/FriendMessages.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"

namespace server {
namespace {

/// Entries of one reply; a list of more comes in pages.
constexpr size_t kPageSize = 10;
constexpr int64_t kRequestsPerDay = 20;

FriendStore& friendsOf(Player& player)
{
    return player.hall().storage().friends();
}

/// To whoever of the two is online.
void tell(Hall& hall, uint32_t to, ntf_friend_modified::Change change, uint32_t about)
{
    if (Player* player = hall.findOnline(to)) {
        ntf_friend_modified notice;
        notice.change = change;
        notice.playerId = about;
        player->send(notice);
    }
}

/// The cards of one page, of those who can still be found.
template <class Entry>
void fillPage(Hall& hall, const std::vector<uint32_t>& uids, uint8_t asked, uint8_t& page, uint8_t& pageCount,
              std::vector<Entry>& entries, Entry (*entryOf)(Hall&, const PlayerDetailInfo&))
{
    // Rounded up: 21 entries make 3 pages, 20 make 2, and an empty list makes 0.
    pageCount = uint8_t((uids.size() + kPageSize - 1) / kPageSize);
    // Page 0 becomes 1, and a page past the end becomes the last. The inner max keeps the upper
    // bound at 1 for an empty list, because clamp needs a lower bound that is not above the upper
    // one.
    page = std::clamp<uint8_t>(asked, 1, std::max<uint8_t>(pageCount, 1));
    const size_t first = (page - 1) * kPageSize;
    // An id that cannot be found leaves its page shorter and is not made up for from the next one,
    // so the page borders depend on the ids alone.
    for (size_t i = first; i < std::min(uids.size(), first + kPageSize); ++i) {
        if (const std::optional<PlayerDetailInfo> card = hall.findDetail(uids[i]))
            entries.push_back(entryOf(hall, *card));
    }
}

FriendPlayerInfo friendEntry(Hall& hall, const PlayerDetailInfo& card)
{
    const uint32_t uid = card.card.playerId;
    // A robot counts as online at all times, as it has no connection to look for.
    return {card.card, uint8_t(isRobotId(uid) || hall.findOnline(uid)), 0};
}

// Takes a hall it does not need, so that it fits the function pointer of fillPage().
PlayerSimpleInfo askerEntry(Hall&, const PlayerDetailInfo& card)
{
    return card.card;
}

void friendList(Player& player, const req_get_friends_list& request)
{
    res_get_friends_list reply;
    fillPage(player.hall(), friendsOf(player).friendsOf(player.id()), request.page, reply.page, reply.pageCount,
             reply.friends, friendEntry);
    player.send(reply);
}

void askerList(Player& player, const req_get_appl_list& request)
{
    res_get_appl_list reply;
    fillPage(player.hall(), friendsOf(player).askersOf(player.id()), request.page, reply.page, reply.pageCount,
             reply.applicants, askerEntry);
    player.send(reply);
}

// The order decides which reason is given when several apply. Asking oneself, someone who cannot
// be found or an existing friend gets the plain refusal.
uint8_t refusalOfRequest(Player& player, uint32_t uid)
{
    FriendStore& friends = friendsOf(player);
    if (uid == player.id() || !player.hall().findDetail(uid) || friends.areFriends(player.id(), uid))
        return kRefused;
    if (friends.hasAsked(player.id(), uid))
        return res_add_friend::kAlreadyAsked;
    if (friends.requestsOn(player.id(), today()) >= kRequestsPerDay)
        return res_add_friend::kDailyLimit;
    if (friends.friendCount(uid) >= FriendStore::kMostFriends ||
        friends.friendCount(player.id()) >= FriendStore::kMostFriends)
        return res_add_friend::kOtherListFull;
    return kResultOk;
}

/// The count of the player's friends, which one of the hall's achievements follows.
void countFriends(Player& player)
{
    // Hands over the whole count and not an increase of 1, so a friendship that was not reported
    // at the time is included in the next report.
    player.hall().controls().achievements.reach(player, Achievements::kHallGroup, Achievements::kFriendsMade,
                                                friendsOf(player).friendCount(player.id()));
}

/// A robot takes every friend that asks.
void addFriend(Player& player, const req_add_friend& request)
{
    const uint32_t uid = request.playerId;
    const uint8_t refusal = refusalOfRequest(player, uid);
    player.answer<res_add_friend>(refusal);
    if (refusal != kResultOk)
        return;
    // A robot becomes a friend at once, without a stored request, as it would never send an
    // acceptance.
    if (isRobotId(uid)) {
        friendsOf(player).befriend(player.id(), uid);
        tell(player.hall(), player.id(), ntf_friend_modified::kAdded, uid);
        countFriends(player);
    } else {
        friendsOf(player).ask(player.id(), uid, today());
        tell(player.hall(), uid, ntf_friend_modified::kApplied, player.id());
    }
}

void acceptFriend(Player& player, const req_accept_friend& request)
{
    FriendStore& friends = friendsOf(player);
    const uint32_t asker = request.playerId;
    // The asker comes first in this call and the player second, the reverse of refusalOfRequest().
    // Without a stored request, nobody can make themselves a friend of someone who never asked.
    if (!friends.hasAsked(asker, player.id()))
        player.answer<res_accept_friend>(kRefused);
    else if (friends.friendCount(player.id()) >= FriendStore::kMostFriends)
        player.answer<res_accept_friend>(res_accept_friend::kOwnListFull);
    else if (friends.friendCount(asker) >= FriendStore::kMostFriends)
        player.answer<res_accept_friend>(res_accept_friend::kOtherListFull);
    else {
        // The request goes as the friendship begins, so it cannot be accepted a second time.
        friends.dropRequest(asker, player.id());
        friends.befriend(asker, player.id());
        player.answer<res_accept_friend>(kResultOk);
        tell(player.hall(), player.id(), ntf_friend_modified::kAdded, asker);
        tell(player.hall(), asker, ntf_friend_modified::kAdded, player.id());
        countFriends(player);
        // One who is away catches up with the next friend made.
        if (Player* other = player.hall().findOnline(asker))
            countFriends(*other);
    }
}

// Succeeds whether or not such a request was there. The asker is not notified of the refusal.
void refuseFriend(Player& player, const req_refuse_friend& request)
{
    friendsOf(player).dropRequest(request.playerId, player.id());
    player.answer<res_refuse_friend>(kResultOk);
}

void removeFriend(Player& player, const req_remove_friend& request)
{
    FriendStore& friends = friendsOf(player);
    const uint32_t uid = request.playerId;
    if (!friends.areFriends(player.id(), uid)) {
        player.answer<res_remove_friend>(kRefused);
        return;
    }
    // Ends the friendship for both sides, so each is then told with the other's id. The friends
    // achievement is not reported here, only when a friendship is made.
    friends.unfriend(player.id(), uid);
    player.answer<res_remove_friend>(kResultOk);
    tell(player.hall(), player.id(), ntf_friend_modified::kRemoved, uid);
    tell(player.hall(), uid, ntf_friend_modified::kRemoved, player.id());
}

} // namespace

void addFriendHandlers(Handlers& handlers)
{
    handlers.add(friendList);
    handlers.add(askerList);
    handlers.add(addFriend);
    handlers.add(acceptFriend);
    handlers.add(refuseFriend);
    handlers.add(removeFriend);
}

} // namespace server
