/*
 * Keeps the books of one fishing room: who sits where, what each seat bets, and which of the
 * player's stakes are still open. An own shot adds its bet to pendingBet, a hit sent to the server
 * joins a queue, and the answer settles it by moving the net result into the real score. Through
 * all of this the player's scoreVar is held at minus pendingBet. Robot seats have no queue and
 * change their scoreVar directly. init has to run first, because the bet methods read through
 * roomInfo.
 */
#include "GameFish2/FishGameDataMng.h"

#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "shared/android/Random.h"
#include "velk/Log.h"

#include <algorithm>

namespace {

/// The cannon's grade: which third of the list, rounded up, the index lies in.
int gradeOf(int index, int listLength)
{
    if (listLength <= 0)
        return 0;
    // Ten bets give a third of 4, so indices 0 to 3 are grade 0, 4 to 7 grade 1, and 8 and 9 grade
    // 2. An empty list would make the divisor 0, hence the early return.
    const int third = (listLength + 2) / 3;
    return index / third;
}

/// Stands in for a room position that the room list does not have, so that nothing reads past it.
CFishRoom& noRoom()
{
    // Static, so the pointer that init keeps stays valid. The bet that init adds to this room is
    // still there on later calls.
    static CFishRoom room;
    return room;
}

} // namespace

// Seats

void FishGameUser::update(std::shared_ptr<CPlayerDetailInfo> seated, bool fast)
{
    player = std::move(seated);
    // An emptied seat keeps its old shooting values; the player pointer alone tells whether it is
    // taken.
    if (!player)
        return;
    const bool fastSeat = player->vipLevel > kFastVipLevel && fast;
    const float factor = fastSeat ? kFastFactor : 1;
    // The interval is divided where the other two are multiplied: with the default settings a fast
    // seat gets 30 bullets, about 0.133 seconds between shots and a speed of 2250.
    bulletCount = int(float(BaseBulletCount) * factor);
    shootInterval = BaseShootInterval / factor;
    bulletSpeed = BaseBulletSpeed * factor;
}

void FishGameUser::updateBet(int index, int64_t value, int listLength)
{
    betIndex = index;
    bet = value;
    betLevel = gradeOf(index, listLength);
}

// The room

FishGameDataMng* FishGameDataMng::Get()
{
    static FishGameDataMng manager;
    return &manager;
}

void FishGameDataMng::init(int roomPosition)
{
    sceneIdx = roomPosition;
    if (!NoOther)
        NoOther = RemoteConfig::Get()->z_fish_no_robot || RemoteConfig::Get()->k_banhao;

    DataMng& hub = *DataMng::Get();
    CFishGameInfo* game = hub.games().getFishGame();
    if (game && roomPosition >= 0 && size_t(roomPosition) < game->rooms.size()) {
        // Points into the game's own room list and owns nothing, so that list must keep the room
        // in place while it is being played.
        roomInfo = &game->rooms[size_t(roomPosition)];
    } else {
        velk::Log::Error(velk::kTraceTag, "no fishing room at %d", roomPosition);
        roomInfo = &noRoom();
    }
    // At least one bet must exist: front() below needs it, and index 0 is where the bet steps wrap
    // to.
    if (roomInfo->bets.empty())
        roomInfo->bets.push_back(1);

    for (FishGameUser& user : users)
        user.player.reset();
    // The lowest bit of the draw puts the player in seat 0 or 1.
    myCanIdx = int(Zorv::GetRandom()->next() & 1);

    FishGameUser& self = getSelf();
    self.player = hub.self;
    self.bulletCount = FishGameUser::BaseBulletCount;
    self.shootInterval = FishGameUser::BaseShootInterval;
    self.bulletSpeed = FishGameUser::BaseBulletSpeed;
    self.updateBet(0, roomInfo->bets.front(), getBetIndexLimit());
    self.betLevel = 0;

    // Counts the player's own seat; userJoin and userLeave adjust it from here.
    userCount = 1;
    pendingBet = 0;
    sentHits.clear();
    answersUnconfirmed = false;
    hub.self->setScoreVar(0);
}

uint32_t FishGameDataMng::getOtherUID(int seat) const
{
    const FishGameUser& user = users[size_t(seat)];
    return user.player ? user.player->uid : 0;
}

// Bets

void FishGameDataMng::setBetIndex(FishGameUser& user, int index) const
{
    // The index is not checked here, so callers must pass one inside the bet list.
    user.updateBet(index, getBetForIndex(index), getBetIndexLimit());
}

void FishGameDataMng::useBetIndex(int index)
{
    if (index >= 0 && index < getBetIndexLimit())
        setBetIndex(getSelf(), index);
}

void FishGameDataMng::useNextBet()
{
    FishGameUser& self = getSelf();
    int next = 0;
    // With 10 bets and 3 unlocked, the steps go 0, 1, 2, 3 and back to 0; index 3 is the first
    // locked one.
    if (self.betIndex < roomInfo->unlockedCount) {
        next = self.betIndex + 1;
        if (next >= getBetIndexLimit())
            next = 0;
    }
    setBetIndex(self, next);
}

void FishGameDataMng::usePrevBet()
{
    FishGameUser& self = getSelf();
    const int count = getBetIndexLimit();
    int previous = self.betIndex - 1;
    // From index 0 the step wraps to the first locked bet, or to the last bet when all are
    // unlocked: index 3 with 3 of 10 unlocked, index 9 with 10 of 10.
    if (self.betIndex <= 0)
        previous = roomInfo->unlockedCount >= count ? count - 1 : roomInfo->unlockedCount;
    setBetIndex(self, previous);
}

bool FishGameDataMng::isMyBetUnlocked() const
{
    return users[size_t(myCanIdx)].betIndex < roomInfo->unlockedCount;
}

bool FishGameDataMng::isMyScoreEnough() const
{
    const FishGameUser& self = users[size_t(myCanIdx)];
    return self.player && self.player->getScoreShow() >= self.bet;
}

// Shots

bool FishGameDataMng::doShootMine()
{
    if (DataMng::Get()->poorNet || !isMyScoreEnough())
        return false;
    FishGameUser& self = getSelf();
    // The real score stays untouched until the hit settles. Two open shots of 100 set scoreVar to
    // -200.
    pendingBet += self.bet;
    self.player->setScoreVar(-pendingBet);
    return true;
}

void FishGameDataMng::onHitSent(uint32_t fishId, int bet)
{
    sentHits.push_back({fishId, bet});
}

bool FishGameDataMng::onSyncResult(uint32_t fishId, int64_t win)
{
    // Raised before the lookup, so an answer that matches no waiting hit still counts for
    // takeUnconfirmedAnswers.
    answersUnconfirmed = true;
    // Finds the first match, so of two hits on the same fish the older one is settled first.
    const auto hit = std::ranges::find(sentHits, fishId, &SentHit::fishId);
    if (hit == sentHits.end())
        return false;
    // Copied because the erase invalidates the iterator.
    const SentHit settled = *hit;
    sentHits.erase(hit);
    settle(settled, win);
    return true;
}

std::optional<uint32_t> FishGameDataMng::onSyncUnreadable()
{
    answersUnconfirmed = true;
    if (sentHits.empty())
        return std::nullopt;
    const SentHit oldest = sentHits.front();
    sentHits.pop_front();
    settle(oldest, 0);
    return oldest.fishId;
}

void FishGameDataMng::settle(const SentHit& hit, int64_t win)
{
    // With a score of 1000, 300 pending, a bet of 100 and a win of 250, pendingBet becomes 200,
    // the score 1150 and scoreVar -200. A win of 0 simply costs the bet.
    pendingBet -= hit.bet;
    const std::shared_ptr<CPlayerDetailInfo>& self = DataMng::Get()->self;
    self->score += win - hit.bet;
    self->setScoreVar(-pendingBet);
}

void FishGameDataMng::leave()
{
    pendingBet = 0;
    sentHits.clear();
    answersUnconfirmed = false;
    DataMng::Get()->self->setScoreVar(0);
}

bool FishGameDataMng::doShootOther(int seat)
{
    FishGameUser& user = getUser(seat);
    if (DataMng::Get()->poorNet || !user.player || user.player->getScoreShow() < user.bet)
        return false;
    // A robot's stakes and its wins from onOtherWin add up in scoreVar, while its score is left
    // alone; userLeave sets the sum back to 0.
    user.player->scoreVar -= user.bet;
    return true;
}

void FishGameDataMng::onOtherWin(int seat, int64_t win)
{
    if (FishGameUser& user = getUser(seat); user.player)
        user.player->scoreVar += win;
}

void FishGameDataMng::setFastShoot(bool on)
{
    // update tests the VIP level as well, so switching this on does not by itself make the seat
    // fast.
    getSelf().update(DataMng::Get()->self, on);
}

// Robots

int FishGameDataMng::userJoin(uint32_t uid)
{
    std::shared_ptr<CPlayerDetailInfo> player = DataMng::Get()->players().getPlayer(uid);
    if (!player)
        return -1;
    velk::Random& random = *Zorv::GetRandom();
    const uint32_t first = random.next();
    int seat = -1;
    // Tries every seat once from a random start: a start of 2 checks 2, 3, 0 and 1. Should the
    // 32-bit sum wrap around, the order still holds, because 2^32 is a multiple of 4.
    for (uint32_t step = 0; step < kSeatCount && seat < 0; ++step) {
        const int candidate = int((first + step) % kSeatCount);
        if (!users[size_t(candidate)].player)
            seat = candidate;
    }
    if (seat < 0)
        return -1;

    FishGameUser& user = users[size_t(seat)];
    user.update(player, (random.next() & 1) != 0);
    const int count = getBetIndexLimit();
    // Drawn from the whole list regardless of the robot's level; checkUserUnlockedBet is what
    // lowers it.
    setBetIndex(user, count >= 2 ? int(random.next() % uint32_t(count)) : 0);
    ++userCount;
    player->setScoreVar(0);
    return seat;
}

void FishGameDataMng::userLeave(uint32_t uid)
{
    for (FishGameUser& user : users) {
        if (user.player && user.player->uid == uid) {
            // The record is shared and may outlive the seat, so its scoreVar is cleared before the
            // seat lets go of it.
            user.player->setScoreVar(0);
            user.player.reset();
            --userCount;
            return;
        }
    }
}

bool FishGameDataMng::checkUserUnlockedBet(int seat)
{
    FishGameUser& user = getUser(seat);
    const std::shared_ptr<CPlayerDetailInfo> player =
        user.player ? DataMng::Get()->players().getPlayer(user.player->uid) : nullptr;
    if (!player)
        return false;
    if (user.betIndex >= getBetIndexLimit()) {
        user.betIndex = 0;
        return true;
    }
    const int before = user.betIndex;
    const std::vector<int>& levels = roomInfo->unlockLevels;
    // With unlock levels 1, 5, 10 and 20, a level 7 player at index 3 steps down to 1. Index 0 is
    // always allowed, and an index without an unlock level is left as it is. Only betIndex changes
    // here, not bet or betLevel.
    while (user.betIndex > 0 && size_t(user.betIndex) < levels.size() && player->level < levels[size_t(user.betIndex)])
        --user.betIndex;
    return user.betIndex != before;
}
