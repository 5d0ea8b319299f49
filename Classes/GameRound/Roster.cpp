/*
 * Keeps the players in one list, found by uid through a linear search and sorted in place. A sort
 * moves the entries themselves, so a pointer taken before it may then show another player.
 */
#include "GameRound/Roster.h"

#include <algorithm>

namespace {

constexpr int kRankedWinners = 3;

} // namespace

void Roster::addUser(uint32_t uid)
{
    if (!hasUser(uid))
        users.push_back({.uid = uid});
}

void Roster::removeUser(uint32_t uid)
{
    std::erase_if(users, [uid](const RoundUser& user) { return user.uid == uid; });
}

RoundUser* Roster::findUser(uint32_t uid)
{
    const auto user = std::ranges::find(users, uid, &RoundUser::uid);
    return user == users.end() ? nullptr : &*user;
}

bool Roster::hasUser(uint32_t uid) const
{
    return std::ranges::find(users, uid, &RoundUser::uid) != users.end();
}

size_t Roster::headCount(uint32_t self) const
{
    return users.size() + (hasUser(self) ? 0 : 1);
}

void Roster::sortUsers(bool byBet)
{
    // Stable, so players with equal amounts keep the order they had.
    std::ranges::stable_sort(
        users, [this](int64_t a, int64_t b) { return isAbove(a, b); }, byBet ? &RoundUser::bet : &RoundUser::win);

    int place = 0;
    for (RoundUser& user : users) {
        ++place;
        // Wins of 90, 40 and 0 get places 1, 2 and 0. A sort by bet clears the places of an
        // earlier sort by win.
        user.winOrder = !byBet && place <= kRankedWinners && isAbove(user.win, 0) ? place : 0;
    }
}

bool Roster::isAbove(int64_t amount, int64_t other) const
{
    // As an unsigned number, -1 is the largest value that 64 bits hold.
    return mCompare == Compare::Signed ? amount > other : static_cast<uint64_t>(amount) > static_cast<uint64_t>(other);
}
