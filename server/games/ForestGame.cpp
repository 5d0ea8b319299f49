/*
 * Fits the forest rules to a round room. openRound draws the pay type and the colour seed,
 * drawResult draws a result word for the bets and decodes it with that same seed, and payFor
 * prices one player's bets from the stored result. The calls must come in that order, since each
 * step reads what the one before it left in the members.
 */
#include "server/games/ForestGame.h"

using namespace FPPlaying;

namespace server {
namespace {

constexpr float kTargetReturn = 0.9f;
constexpr float kUsualSpecialChance = 1;
constexpr size_t kHistoryLength = 20;

BetInfo byArea(const Bets& bets)
{
    // Areas without a bet stay 0. The bets must not outnumber the areas, as the copy does not
    // check.
    BetInfo amounts{};
    std::ranges::copy(bets, amounts.begin());
    return amounts;
}

} // namespace

ForestGame::ForestGame(velk::Random& random) : mRules(random)
{
    mRules.initialize_1(kTargetReturn, 0, 0, kUsualSpecialChance);
}

RoundGame::Shape ForestGame::shape() const
{
    return {kGameForest, Rules::kAreaCount, kRoundTimes.betting, kRoundTimes.closed};
}

void ForestGame::openRound()
{
    mPayType = mRules.getPayNo();
    mColorSeed = mRules.getColorNo();
    mResultWord = 0;
}

int ForestGame::drawResult(const Bets& totals, Rules::ForcedKind forced)
{
    const BetInfo bets = byArea(totals);
    mResultWord = mRules.getResultNo(mColorSeed, mPayType, bets, forced);
    mResult = Server::getResult(mResultWord, mColorSeed);
    // The house's books count every round once, whoever bet in it: the next draw insists on it.
    mRules.checkWin(mResult, mPayType, bets, false);

    // The oldest entry goes before the new one comes, so the history never exceeds 20.
    if (mHistory.size() == kHistoryLength)
        mHistory.pop_front();
    mHistory.push_back(Server::getHistoryNo(mResult));
    return kResultSeconds;
}

int64_t ForestGame::payFor(const Bets& bets) const
{
    // This goes through static Client calls and leaves mRules alone, so paying each player and
    // robot adds nothing to the books.
    return Rules::sum(Client::checkWin(mResult, Client::getPays(mPayType), byArea(bets)));
}

void ForestGame::sendStatus(Player& player, RoundStatusHead head) const
{
    ntf_forest_party_status status;
    static_cast<RoundStatusHead&>(status) = head;
    status.payType = mPayType;
    status.colourSeed = mColorSeed;
    // Clients get 0 in place of the word until the result phase.
    status.resultWord = head.phase == kPhaseResult ? mResultWord : 0;
    player.send(status);
}

void ForestGame::sendHistory(Player& player) const
{
    ntf_forest_party_histories notice;
    notice.history.assign(mHistory.begin(), mHistory.end());
    player.send(notice);
}

void ForestGame::sendTotals(Player& player, const RoundAllBetsBody& totals) const
{
    player.sendAs<ntf_forest_party_all_bets>(totals);
}

void ForestGame::sendScores(Player& player, const RoundScoresBody& scores) const
{
    player.sendAs<ntf_forest_party_score_list>(scores);
}

} // namespace server
