/*
 * Fits the shark rules to the interface of a round room. `openRound` draws the pay type and the
 * jackpot multiplier, `drawResult` plays the round's total bets with that pay type, and `payFor`
 * works out one player's win from the stored result. The calls have to come in that order, since
 * payouts and status messages read the same stored values.
 */
#include "server/games/SharkGame.h"

using namespace SharkPlaying;

namespace server {
namespace {

constexpr float kTargetReturn = 0.9f;
/// As many as the client's strip shows.
constexpr size_t kHistoryLength = 16;

// Areas past the end of `bets` stay 0. The copy checks no bound, so `bets` must not be longer than
// `BetInfo`.
BetInfo byArea(const Bets& bets)
{
    BetInfo amounts{};
    std::ranges::copy(bets, amounts.begin());
    return amounts;
}

} // namespace

SharkGame::SharkGame(velk::Random& random) : mRules(random)
{
    mRules.initialize_1(kTargetReturn, 0, 1, 1);
}

RoundGame::Shape SharkGame::shape() const
{
    return {kGameShark, Rules::kAreaCount, kRoundTimes.betting, kRoundTimes.closed};
}

void SharkGame::openRound()
{
    mPayType = mRules.getNewPayType();
    mJackpotTimes = mRules.getPersonalJPTimes();
}

int SharkGame::drawResult(const Bets& totals, Rules::ForcedKind forced)
{
    mResult = mRules.play(byArea(totals), mPayType, forced);
    // With 16 results held, the oldest goes before the new one is added.
    if (mHistory.size() == kHistoryLength)
        mHistory.pop_front();
    mHistory.push_back(Server::getHistoryNo(mResult));
    return resultSeconds(mResult);
}

int64_t SharkGame::payFor(const Bets& bets) const
{
    return Client::play(mResult, byArea(bets), mPayType, uint8_t(mJackpotTimes)).totalWin;
}

std::vector<int> SharkGame::drawnPositions() const
{
    std::vector<int> positions{mResult.endLamp};
    if (mResult.sharkLamp != kNoShark)
        positions.push_back(mResult.sharkLamp);
    return positions;
}

void SharkGame::sendStatus(Player& player, RoundStatusHead head) const
{
    ntf_gold_shark_status status;
    static_cast<RoundStatusHead&>(status) = head;
    status.payType = mPayType;
    status.jackpotMultiplier = uint8_t(mJackpotTimes);
    status.firstPosition = mResult.endLamp;
    // Outside the result phase the shark's lamp is withheld, as `mResult` may still hold an
    // earlier round's.
    status.secondPosition = head.phase == kPhaseResult ? mResult.sharkLamp : ntf_gold_shark_status::kNoPosition;
    player.send(status);
}

void SharkGame::sendHistory(Player& player) const
{
    ntf_gold_shark_histories notice;
    notice.history.assign(mHistory.begin(), mHistory.end());
    player.send(notice);
}

void SharkGame::sendTotals(Player& player, const RoundAllBetsBody& totals) const
{
    player.sendAs<ntf_gold_shark_all_bets>(totals);
}

void SharkGame::sendScores(Player& player, const RoundScoresBody& scores) const
{
    player.sendAs<ntf_gold_shark_score_list>(scores);
}

} // namespace server
