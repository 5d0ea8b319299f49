/*
 * Fits the nine lights rules to a round room. openRound draws the pay type, drawResult plays the
 * round for the summed bets and keeps the outcome, and payFor works out one player's return from
 * that outcome and the same pay type. A new openRound changes the pay type, so payments must be
 * worked out before it.
 */
#include "server/games/NineLightsGame.h"

using namespace NLPlaying;

namespace server {
namespace {

constexpr float kTargetReturn = 0.9f;
constexpr float kUsualLotusChance = 1;
constexpr size_t kHistoryLength = 20;

BetInfo byArea(const Bets& bets)
{
    BetInfo amounts{};
    std::ranges::copy(bets, amounts.begin());
    return amounts;
}

// The status and the history share this form of a result.
NineGatesHistoryItem onWire(const PlayResult& result)
{
    return {result.pos, result.special, result.pos2, result.extra};
}

} // namespace

NineLightsGame::NineLightsGame(velk::Random& random) : mRules(random)
{
    mRules.initialize_1(kTargetReturn, 0, 0, kUsualLotusChance);
}

RoundGame::Shape NineLightsGame::shape() const
{
    return {kGameNineLights, Rules::kAreaCount, kRoundTimes.betting, kRoundTimes.closed};
}

void NineLightsGame::openRound()
{
    mPayType = mRules.getNewPayType();
}

int NineLightsGame::drawResult(const Bets& totals, Rules::ForcedKind forced)
{
    mResult = mRules.play(byArea(totals), uint8_t(mPayType), forced);
    // The house's books count every round once, whoever bet in it.
    mRules.playEachPlayer(mResult, byArea(totals), uint8_t(mPayType), false);

    // Making room first keeps the list at 20 or fewer, with the oldest in front.
    if (mHistory.size() == kHistoryLength)
        mHistory.erase(mHistory.begin());
    mHistory.push_back(onWire(mResult));
    // The show's length depends on the result, so the room must take it anew each round.
    return Server::resultSeconds(mResult);
}

int64_t NineLightsGame::payFor(const Bets& bets) const
{
    return Client::play(mResult, uint8_t(mPayType), byArea(bets)).total();
}

void NineLightsGame::sendStatus(Player& player, RoundStatusHead head) const
{
    ntf_nine_gates_status status;
    static_cast<RoundStatusHead&>(status) = head;
    status.payType = uint8_t(mPayType);
    // openRound does not clear mResult, so outside this phase it may still hold the last round's
    // outcome, which must not go out as the current one.
    if (head.phase == kPhaseResult)
        status.result = onWire(mResult);
    player.send(status);
}

void NineLightsGame::sendHistory(Player& player) const
{
    ntf_nine_gates_histories notice;
    notice.history = mHistory;
    player.send(notice);
}

void NineLightsGame::sendTotals(Player& player, const RoundAllBetsBody& totals) const
{
    player.sendAs<ntf_nine_gates_all_bets>(totals);
}

void NineLightsGame::sendScores(Player& player, const RoundScoresBody& scores) const
{
    player.sendAs<ntf_nine_gates_score_list>(scores);
}

} // namespace server
