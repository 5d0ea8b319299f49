/*
 * Keeps the other players and the room's figures for the screens to read. A win stamps its player
 * with the time, which sortUser then orders by; nothing here sorts by itself, so a caller sorts
 * after a change. Entering a room replaces bets and pools and drops waiting wins.
 */
#include "GameSlots/SlotData.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "Data/Stakes.h"
#include "velk/Clock.h"

void SlotData::addUser(uint32_t uid, int vip)
{
    if (uid != DataMng::Get()->self->uid)
        users.push_back({.uid = uid, .vip = std::clamp(vip, 0, kTopVipLevel)});
}

void SlotData::setUserVip(uint32_t uid, int vip)
{
    for (User& user : users)
        if (user.uid == uid)
            user.vip = std::clamp(vip, 0, kTopVipLevel);
}

void SlotData::removeUser(uint32_t uid)
{
    // Only the first entry goes; a player added twice stays once.
    if (const auto user = std::ranges::find(users, uid, &User::uid); user != users.end())
        users.erase(user);
}

void SlotData::updateUserWin(uint32_t uid, int kind, int64_t amount)
{
    const auto user = std::ranges::find(users, uid, &User::uid);
    if (user == users.end())
        return;
    user->lastWinKind = kind;
    user->lastWin = amount;
    user->winTime = velk::Clock::wallSeconds();
}

void SlotData::sortUser()
{
    // Two wins in the same second fall back to the VIP level, and full ties keep their order.
    std::ranges::stable_sort(users, std::greater(), [](const User& user) { return std::pair(user.winTime, user.vip); });
}

int64_t SlotData::ownPoolWin() const
{
    const auto own = std::ranges::find(jpWins, DataMng::Get()->self->uid, &JPWin::uid);
    return own != jpWins.end() ? own->amount : jackpot[kBigPool];
}

void SlotData::enterRoom(int index, const CSlotRoom& room, bool isLastRoom, int64_t bigPool)
{
    roomIndex = index;
    lastRoom = isLastRoom;
    bets = playableStakes(room.bets);
    // Starts on the middle stake: index 2 of five, and also of four.
    betIndex = static_cast<int>(bets.size() / 2);
    maxScore = room.maxScore;
    if (isLastRoom)
        jackpot.fill(room.firstSmallPool);
    else
        jackpot = {room.firstSmallPool, room.secondSmallPool, bigPool};
    jpWins.clear();
}
