/*
 * Runs a round game in a cycle of betting, closed and result phases, which tick moves along by the
 * clock. Players' bets wait in mStakes and robots' in mRobots; playResult draws for the sum of
 * both and books each outcome as unsettled, and settleAll settles them before the next betting
 * opens. A player has a stake entry from enter to leave, and placing bets or settling without one
 * throws.
 */
#include "server/games/RoundRoom.h"

#include "Rules/Amounts.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"

#include <utility>

namespace server {
namespace {

constexpr size_t kRobotCount = 5;
/// A robot places a chip in one second of this many.
constexpr int kRobotPatience = 3;
constexpr int kRoundsBeforeOpening = 10;
constexpr std::chrono::seconds kTotalsInterval(1);

} // namespace

int64_t RoundGame::coverFor(const Bets& bets) const
{
    // The most that can be lost is taken to be the whole stake; a game with larger losses must
    // override this.
    return Rules::sum(bets);
}

// The shape is read through mGame because the move has emptied the parameter. Members are set in
// the order they are declared, so mGame must stay declared before mShape.
RoundRoom::RoundRoom(Hall& hall, const RoundCasinoInfo& info, std::unique_ptr<RoundGame> game)
    : Room(hall, info.base), mInfo(info), mGame(std::move(game)), mShape(mGame->shape())
{}

void RoundRoom::enter(Player& player)
{
    // Opening comes before the player is listed, so the phase it begins sends them nothing and
    // they get a single status below.
    if (!mOpen)
        open();
    Room::enter(player);
    mStakes[player.id()] = {noBets()};
    // What the client keeps after its last room is that room's history, so of every other room it knows nothing.
    std::erase_if(player.roundsTold, [this](const auto& told) { return told.first != mGame.get(); });

    // In this order: a client adds a status's result to its history, and the history then replaces all of that.
    sendStatus(player);
    mGame->sendHistory(player);
}

void RoundRoom::leave(Player& player)
{
    // Settling reads the stake, so it must come before the erase. Bets on a round not yet drawn
    // simply vanish, as nothing has been booked for them.
    settleWith(player);
    mStakes.erase(player.id());
    Room::leave(player);
}

/// The first visitor ever finds robots and a history, as if the room had been playing.
void RoundRoom::open()
{
    if (mRobots.empty()) {
        while (mRobots.size() < kRobotCount)
            mRobots.push_back({makeRobot()});
        // These draws take no bets and serve to fill the history.
        for (int round = 0; round < kRoundsBeforeOpening; ++round) {
            mGame->openRound();
            mGame->drawResult(noBets(), {});
        }
    }
    mOpen = true;
    settleAll();
    openBetting();
}

void RoundRoom::tick()
{
    // Once opened the room plays on with its robots, so that a player who comes back finds the round where it is.
    if (!mOpen)
        return;

    const auto now = velk::Clock::steady();
    // One call makes at most one change of phase, and the new phase is timed from that moment, so
    // a late tick shortens nothing. Totals still go out while closed, when final bets may yet
    // arrive, but robots bet only while betting is open.
    if (now < mPhaseEnd) {
        if (mPhase != kPhaseResult && now >= mNextTotals) {
            if (mPhase == kPhaseBetting)
                letRobotsBet();
            broadcastTotals();
        }
    } else if (mPhase == kPhaseBetting) {
        beginPhase(kPhaseClosed, mShape.closedSeconds);
    } else if (mPhase == kPhaseClosed) {
        playResult();
    } else {
        settleAll();
        openBetting();
    }
}

void RoundRoom::beginPhase(RoundPhaseByte phase, int seconds)
{
    const auto now = velk::Clock::steady();
    mPhase = phase;
    mPhaseEnd = now + std::chrono::seconds(seconds);
    mNextTotals = now + kTotalsInterval;
    for (Player* player : players())
        sendStatus(*player);
}

void RoundRoom::openBetting()
{
    // The old stakes must last until settleAll is done, as it reads them for experience. The new
    // round is drawn before the phase begins because the status sent there carries it.
    for (auto& [playerId, stake] : mStakes)
        stake = {noBets()};
    for (Robot& robot : mRobots)
        robot.bets = noBets();
    mGame->openRound();
    beginPhase(kPhaseBetting, mShape.bettingSeconds);
}

uint8_t RoundRoom::refusalOf(const Player& player, const Bets& bets) const
{
    // The size is checked first, since the maximum of an empty list is undefined. The limit holds
    // for each area, not the sum: with a limit of 1,000, three bets of 1,000 pass if the score
    // covers them.
    if (bets.size() != mShape.areaCount || std::ranges::max(bets) > mInfo.betLimit)
        return kBadBets;
    if (mGame->coverFor(bets) > player.account().score)
        return RoundBetAnswerBody::kNotEnoughScore;
    return kResultOk;
}

uint8_t RoundRoom::placeBets(const Player& player, const RoundBetsBody& request)
{
    Stake& stake = mStakes.at(player.id());
    // Bets are still taken in the closed phase, but not after a final request.
    if (mPhase == kPhaseResult || stake.isFinal)
        return RoundBetAnswerBody::kNetDelay;

    const Bets bets(request.bets.begin(), request.bets.end());
    const uint8_t result = refusalOf(player, bets);
    // A request replaces the earlier bets instead of adding to them, and a refused one clears them
    // while leaving the player free to try again.
    stake = result == kResultOk ? Stake{bets, request.isFinal != 0} : Stake{noBets()};
    return result;
}

void RoundRoom::letRobotsBet()
{
    velk::Random& random = hall().random();
    for (Robot& robot : mRobots) {
        if (Rules::drawBelow(random, kRobotPatience) != 0)
            continue;
        const int64_t chip = mInfo.chips[Rules::drawBelow(random, int(std::size(mInfo.chips)))];
        // The chip is tried on a copy, which is dropped if it breaks a rule: with a limit of
        // 1,000, a chip of 200 on a bet of 900 leaves the 900.
        Bets raised = robot.bets;
        int64_t& bet = raised[size_t(Rules::drawBelow(random, int(mShape.areaCount)))];
        bet += chip;
        if (bet <= mInfo.betLimit && mGame->coverFor(raised) <= robot.account.score)
            robot.bets = raised;
    }
}

void RoundRoom::playResult()
{
    // Bets never marked final do not play. The others are checked again because the score may have
    // dropped since: a stake of 500 on a score of 300 is dropped here.
    for (const Player* player : players()) {
        Stake& stake = mStakes.at(player->id());
        if (!stake.isFinal || refusalOf(*player, stake.bets) != kResultOk)
            stake.bets = noBets();
    }
    // Sent after the clearing above, so the screens show the very totals that the draw uses.
    broadcastTotals();

    Rules::ForcedKind forced;
    // The queue is kept by kind of game, and a round takes at most one entry from it.
    if (auto& queue = hall().controls().forcedResults[mShape.kind]; !queue.empty()) {
        forced = queue.front();
        queue.pop_front();
    }
    const int seconds = mGame->drawResult(totals(), forced);
    // The game must have the stakes before outcomeOf asks it for prizes.
    mGame->takeStakes(everyonesBets());
    // The status with the result goes out here, ahead of the score list.
    beginPhase(kPhaseResult, seconds);

    RoundScoresBody list;
    Controls::RoundRecord& record = hall().controls().lastRounds[mShape.kind];
    record = {mGame->drawnPositions(), {}, {}};
    for (Player* player : players()) {
        const Bets& bets = mStakes.at(player->id()).bets;
        const RoundScoreEntry outcome = outcomeOf(player->id(), bets, player->account().score);
        // Without the wider type, paid less an unsigned bet would wrap: 0 less 300 must give -300,
        // not 4,294,966,996.
        player->bookUnsettled(int64_t(outcome.paid) - outcome.totalBet);
        record.paid[player->id()] = outcome.paid;
        record.areaWins[player->id()] = mGame->winsByArea(bets);
        list.scores.push_back(outcome);
    }
    for (Robot& robot : mRobots) {
        const RoundScoreEntry outcome = outcomeOf(robot.account.id, robot.bets, robot.account.score);
        robot.unsettled = int64_t(outcome.paid) - outcome.totalBet;
        list.scores.push_back(outcome);
    }
    // A second loop, so that everyone receives the full list, robots included.
    for (Player* player : players())
        mGame->sendScores(*player, list);
}

RoundScoreEntry RoundRoom::outcomeOf(uint32_t playerId, const Bets& bets, int64_t score) const
{
    return {.playerId = playerId,
            .totalBet = uint32_t(Rules::sum(bets)),
            .paid = int32_t(mGame->payFor(bets) + mGame->prizeFor(playerId)),
            .score = score};
}

std::map<uint32_t, Bets> RoundRoom::everyonesBets() const
{
    // Players and robots share one map, so their ids must differ or a robot's bets would replace a
    // player's.
    std::map<uint32_t, Bets> bets;
    for (const auto& [playerId, stake] : mStakes)
        bets[playerId] = stake.bets;
    for (const Robot& robot : mRobots)
        bets[robot.account.id] = robot.bets;
    return bets;
}

/// The experience comes only now, so that a new level does not break into the result's show.
void RoundRoom::settleWith(Player& player)
{
    player.settle();
    // Only a drawn round earns experience, so leaving while bets are open gives none.
    if (mPhase == kPhaseResult)
        grantExpForStake(player, Rules::sum(mStakes.at(player.id()).bets));
}

void RoundRoom::settleAll()
{
    ntf_casino_score_list list;
    for (Robot& robot : mRobots) {
        // The exchange leaves 0 behind, so settling twice does not pay twice.
        robot.account.score += std::exchange(robot.unsettled, 0);
        // A robot that has run dry buys more, as a player would.
        if (robot.account.score < mInfo.betLimit)
            robot.account.score += robotPurse();
        list.scores.push_back({robot.account.id, robot.account.score});
    }
    for (const Player* player : players())
        list.scores.push_back({player->id(), player->account().score});

    // The list is complete before it is sent, and each player has it before any experience is
    // granted.
    for (Player* player : players()) {
        player->send(list);
        settleWith(*player);
    }
}

Bets RoundRoom::totals() const
{
    Bets totals = noBets();
    // The sums run area by area and stop at the shorter list, so each stake must keep one amount
    // per area.
    const auto add = [&totals](const Bets& bets) { std::ranges::transform(totals, bets, totals.begin(), std::plus()); };
    for (const auto& [playerId, stake] : mStakes)
        add(stake.bets);
    for (const Robot& robot : mRobots)
        add(robot.bets);
    return totals;
}

void RoundRoom::broadcastTotals()
{
    const Bets amounts = totals();
    const RoundAllBetsBody body{{amounts.begin(), amounts.end()}};
    for (Player* player : players())
        mGame->sendTotals(*player, body);
    mNextTotals = velk::Clock::steady() + kTotalsInterval;
}

void RoundRoom::sendStatus(Player& player) const
{
    // Rounded up, so 2.1 seconds left show as 3. A phase already past its end gives 0, which also
    // keeps a negative count out of the unsigned field.
    const auto left = std::chrono::ceil<std::chrono::seconds>(mPhaseEnd - velk::Clock::steady());
    mGame->sendStatus(player, {mPhase, uint16_t(std::max<int64_t>(left.count(), 0))});
}

std::vector<Account> RoundRoom::robots() const
{
    std::vector<Account> accounts;
    for (const Robot& robot : mRobots)
        accounts.push_back(robot.account);
    return accounts;
}

std::optional<int64_t> RoundRoom::stakeOf(const Player& player) const
{
    const auto stake = mStakes.find(player.id());
    // A player without a stake entry counts as having staked 0, so this may be asked about someone
    // outside the room.
    const int64_t staked = stake == mStakes.end() ? 0 : Rules::sum(stake->second.bets);
    if (mPhase == kPhaseResult && staked != 0)
        return std::nullopt;
    return mGame->screenHoldsStakes() ? staked : 0;
}

} // namespace server
