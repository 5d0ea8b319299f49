/*
 * Adapts the car rules to the round room. `openRound` picks the pay table, `drawResult` draws with
 * it and records the result, and `payFor` and the status message then read both. The object
 * therefore holds one round at a time, and its calls have to come in that order.
 */
#include "server/games/CarGame.h"

using namespace CarPlaying;

namespace server {
namespace {

constexpr float kTargetReturn = 0.9f;
constexpr float kUnsteeredShare = 0.1f;
constexpr size_t kHistoryLength = 20;

BetInfo byArea(const Bets& bets)
{
    BetInfo amounts{};
    // Copies without a bound, so `bets` may hold no more areas than `BetInfo`; areas that it lacks
    // stay zero.
    std::ranges::copy(bets, amounts.begin());
    return amounts;
}

} // namespace

CarGame::CarGame(velk::Random& random) : mRules(random)
{
    mRules.initialize_1(kTargetReturn, kUnsteeredShare, 1, 1);
}

RoundGame::Shape CarGame::shape() const
{
    return {kGameCars, Rules::kAreaCount, kRoundTimes.betting, kRoundTimes.closed};
}

void CarGame::openRound()
{
    // Kept for the whole round: the players are told this table, and the draw and the payout must
    // use the same one.
    mPayTable = mRules.getPayNo();
}

int CarGame::drawResult(const Bets& totals, Rules::ForcedKind forced)
{
    mResult = mRules.play(mPayTable, byArea(totals), forced);

    // Makes room before adding, so the history never exceeds twenty rounds.
    if (mHistory.size() == kHistoryLength)
        mHistory.erase(mHistory.begin());
    // A result without positions is recorded with position 0.
    const uint32_t firstPosition = mResult.positions.empty() ? 0 : mResult.positions.front();
    mHistory.push_back({uint8_t(mResult.kind), firstPosition, uint32_t(mResult.value)});
    return resultSeconds(mResult);
}

int64_t CarGame::payFor(const Bets& bets) const
{
    return Rules::sum(Common::checkWin(mResult, mPayTable, byArea(bets), false));
}

void CarGame::sendStatus(Player& player, RoundStatusHead head) const
{
    ntf_benz_bmw_status status;
    static_cast<RoundStatusHead&>(status) = head;
    status.payTable = mPayTable;
    // Until the next draw `mResult` still holds the round before, so it is sent only in the result
    // phase.
    if (head.phase == kPhaseResult) {
        status.resultKind = uint8_t(mResult.kind);
        status.positions.assign(mResult.positions.begin(), mResult.positions.end());
        status.value = uint32_t(mResult.value);
    }
    player.send(status);
}

void CarGame::sendHistory(Player& player) const
{
    ntf_benz_bmw_histories notice;
    notice.history = mHistory;
    player.send(notice);
}

void CarGame::sendTotals(Player& player, const RoundAllBetsBody& totals) const
{
    player.sendAs<ntf_benz_bmw_all_bets>(totals);
}

void CarGame::sendScores(Player& player, const RoundScoresBody& scores) const
{
    player.sendAs<ntf_benz_bmw_score_list>(scores);
}

} // namespace server
