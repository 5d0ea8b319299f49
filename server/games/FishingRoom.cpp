/*
 * Plays each shot a client reports against the fish rules and keeps the score for it. A request
 * goes through allows, then play, which draws a catch or takes a forced one; hit then books the
 * win less the bet and sends the answer. What the rules need to remember about a player, such as
 * the sums and the fish already caught, sits in a Seat that enter creates and leave drops. Shots
 * and robot calls look that seat up with at(), which throws when enter has not come first.
 */
#include "server/games/FishingRoom.h"

#include "Rules/FishSettlement.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"

namespace server {
namespace {

constexpr float kTargetReturn = 0.9f;
constexpr float kUnsteeredLuckShare = 0.2f;
constexpr float kTicketPercent = 1;
constexpr float kLuckSpread = 1;
constexpr int kHitsPerLuck = 20;
constexpr int kHitsPerStreak = 20;
constexpr int kHitsBetweenStreaks = 200;

constexpr size_t kRobotSeats = 3;

constexpr int64_t kBestNormalPay = [] {
    int64_t best = 0;
    // Just the kinds listed before kHalfScreenBomb count here. A fish with base 10 and range 5 can
    // pay 15 times the bet.
    for (const auto& fish : std::span(Fish2Playing::FishInfo).first(Fish2::kHalfScreenBomb))
        best = std::max<int64_t>(best, fish.basePay + fish.range);
    return best;
}();

constexpr Counter unlockCounter(const FishingCasinoInfo& info)
{
    // The room's id is part of the key, so a bet unlocked in one room stays locked in another.
    return {"fishing bets unlocked", info.base.roomId};
}

/// Only the client knows which fish are on its screen. A bigger claim makes the catch less likely in proportion, so it
/// is enough that the claim is possible.
bool isPossibleLink(const req_fishing2_bet_info& request)
{
    // With a best pay of 50, three linked fish at a bet of 100 may claim up to 15,000. With no
    // linked fish the claim must be 0.
    const int64_t linkedCount = std::ssize(request.linkedFishIds);
    return (linkedCount == 0 || Fish2::IsBomb(int(request.fishKind))) && request.linkedWin >= 0 &&
           request.linkedWin <= linkedCount * request.bet * kBestNormalPay;
}

void answerHit(Player& player, const req_fishing2_bet_info& request, Fish2::Outcome outcome)
{
    res_fishing2_bet_info reply;
    reply.fishId = request.fishId;
    reply.bet = request.bet;
    reply.caught = uint32_t(outcome.flag);
    reply.win = outcome.win;
    player.send(reply);
}

} // namespace

FishingRoom::FishingRoom(Hall& hall, const FishingCasinoInfo& info)
    : Room(hall, info.base), mInfo(info), mRules(hall.random())
{
    mRules.initialize_1(kTargetReturn, kUnsteeredLuckShare, kTicketPercent, kLuckSpread, kHitsPerLuck, kHitsPerStreak,
                        kHitsBetweenStreaks);
}

uint8_t FishingRoom::unlockedCount(const Player& player, const FishingCasinoInfo& info)
{
    // The room's own count is a floor: a floor of 3 with a counter of 0 gives 3, with a counter of
    // 5 it gives 5.
    return std::max(info.unlockedCount, uint8_t(player.counter(unlockCounter(info))));
}

void FishingRoom::enter(Player& player)
{
    // Room::enter is not called, so the player joins no list and nobody is told. Assigning a new
    // seat also starts the sums and the luck afresh.
    mSeats[player.id()] = {};
}

void FishingRoom::leave(Player& player)
{
    mSeats.erase(player.id());
    player.settle();
}

bool FishingRoom::allows(const Player& player, const req_fishing2_bet_info& request) const
{
    // The count must not exceed the number of chips, or first() is undefined.
    const auto unlocked = std::span(mInfo.chips).first(unlockedCount(player, mInfo));
    return std::ranges::any_of(unlocked, [&](uint32_t bet) { return bet == request.bet; }) &&
           request.bet <= player.account().score && request.fishKind < Fish2::kKindCount && isPossibleLink(request);
}

void FishingRoom::refuseHit(Player& player, const req_fishing2_bet_info& request)
{
    // The empty outcome still makes the client book the bet as lost, so the true score has to
    // follow the answer, not precede it.
    answerHit(player, request, {});
    player.reportScore();
}

void FishingRoom::hit(Player& player, const req_fishing2_bet_info& request)
{
    if (!allows(player, request))
        return refuseHit(player, request);

    Seat& seat = mSeats.at(player.id());
    // The draw sees the sums as they were before this shot; updateSum then gets them with it.
    const Fish2::Outcome outcome = play(seat, request);
    seat.staked += request.bet;
    seat.paid += outcome.win;
    mRules.updateSum(seat.paid, seat.staked);

    // The client books the answer itself, so no score is reported.
    player.update([&](Account& account) { account.score += outcome.win - request.bet; });
    answerHit(player, request, outcome);
    if (outcome.flag != 0)
        grant(player, {kItemTickets, 1});
    // A miss earns experience too, but a refused shot has already returned.
    grantExpForStake(player, request.bet);
}

Fish2::Outcome FishingRoom::play(Seat& seat, const req_fishing2_bet_info& request)
{
    const int kind = int(request.fishKind);
    std::deque<bool>& forced = hall().controls().forcedCatches;
    // The queue belongs to the hall, so whichever player next hits an open fish uses up its front
    // entry. A shot at a fish that is not open leaves the queue as it is.
    if (!forced.empty() && FishSettlement::isOpen(request.fishId, kind, seat.caughtFish)) {
        const bool caught = forced.front();
        forced.pop_front();
        return caught ? forceCatch(seat, request) : Fish2::Outcome();
    }
    // This comes after the forced catches, which may therefore land a ticket fish even where the
    // door awards no tickets.
    if (kind == Fish2::kTicketFish && !door().awardsTickets)
        return {};
    return mRules.play(request.fishId, kind, int(request.bet), request.linkedWin, request.linkedFishIds, seat.paid,
                       seat.staked, seat.caughtFish, seat.luck);
}

Fish2::Outcome FishingRoom::forceCatch(Seat& seat, const req_fishing2_bet_info& request)
{
    const int kind = int(request.fishKind);
    // Since mRules.play is bypassed, the catch must be recorded here, or the same fish would still
    // be open to a later shot.
    FishSettlement::record(request.fishId, request.linkedFishIds, seat.caughtFish);
    return {kind == Fish2::kTicketFish,
            FishSettlement::drawPrize(hall().random(), kind, int(request.bet), request.linkedWin)};
}

bool FishingRoom::unlockNextBet(Player& player)
{
    // The count doubles as the index of the next bet: with 3 unlocked, indices 0 to 2 are in use
    // and 3 is next. Its bound is tested first because the other tests index by it.
    const uint8_t next = unlockedCount(player, mInfo);
    if (next >= std::size(mInfo.chips) || player.account().level < mInfo.levelNeeded[next] ||
        player.account().vipLevel() < mInfo.vipLevelNeeded[next])
        return false;

    res_fishing_unlock_bet reply;
    reply.unlockedCount = next + 1;
    reply.reward = mInfo.rewards[next];
    // The new count is stored whole, not added to the counter: from a floor of 3 and a counter of
    // 0 it must become 4, where adding one would leave 1.
    player.setCounter(unlockCounter(mInfo), reply.unlockedCount);
    player.send(reply);
    grant(player, reply.reward.reward);
    return true;
}

Account FishingRoom::addRobot(const Player& player)
{
    std::vector<Account>& robots = mSeats.at(player.id()).robots;
    // A client need not report a robot for which it found no seat.
    if (robots.size() == kRobotSeats)
        robots.erase(robots.begin());
    // The caller gets a copy; the seat keeps its own.
    return robots.emplace_back(makeRobot());
}

void FishingRoom::removeRobot(const Player& player, uint32_t robotId)
{
    std::erase_if(mSeats.at(player.id()).robots, [robotId](const Account& robot) { return robot.id == robotId; });
}

std::vector<Account> FishingRoom::robots() const
{
    std::vector<Account> all;
    for (const auto& [playerId, seat] : mSeats)
        all.insert(all.end(), seat.robots.begin(), seat.robots.end());
    return all;
}

} // namespace server
