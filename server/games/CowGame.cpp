#include "server/games/CowGame.h"

#include "Rules/Amounts.h"
#include "Rules/CowDeals.h"

#include <algorithm>
#include <utility>

using namespace NNPLaying;

namespace server {
namespace {

/// As many as the client's dialog shows.
constexpr size_t kHistoryLength = 10;

Bet byArea(const Bets& bets)
{
    Bet amounts{};
    std::copy_n(bets.begin(), std::min(bets.size(), amounts.size()), amounts.begin());
    return amounts;
}

/// What the hands of five small cards hold of the bets.
int64_t stakeOnFiveSmall(const Res& result, const Bets& bets)
{
    int64_t stake = 0;
    for (size_t area = 0; area < kAreaCount && area < bets.size(); ++area) {
        if (result.areas[area].type == kFiveSmall)
            stake += bets[area];
    }
    return stake;
}

} // namespace

CowGame::CowGame(velk::Random& random, const CowGameCasinoInfo& room) : mRandom(random), mRules(random), mRoom(room) {}

RoundGame::Shape CowGame::shape() const
{
    return {kGameCow, size_t(kAreaCount), kRoundTimes.betting, kRoundTimes.closed};
}

void CowGame::openRound()
{
    // The pool opens at 50 to 149 of the room's smallest chips, when the room first plays: a draw for rooms that
    // nobody visits would change every other room's.
    if (std::exchange(mFirstRound, false))
        mRules.init(int32_t(mRoom.feePerMille), int64_t{mRoom.chips[0]});
    mWinner = 0;
    mDrop = 0;
    mPoolBefore = mRules.jackpot();
}

int CowGame::drawResult(const Bets& /*totals*/, Rules::ForcedKind forced)
{
    mDeal = dealOfKind(mRules, mRandom, forced.value_or(kAnyDeal));
    mResult = Server::getResult(mDeal);
    if (mHistory.size() == kHistoryLength)
        mHistory.pop_front();
    mHistory.push_back({++mSerial, mResult.multipliers});
    return kResultSeconds;
}

void CowGame::takeStakes(const std::map<uint32_t, Bets>& stakes)
{
    mPoolBefore = mRules.jackpot();
    int64_t fees = 0;
    int64_t largest = 0;
    for (const auto& [id, bets] : stakes) {
        fees += mRules.getWin(mResult, byArea(bets)).fee;
        if (const int64_t stake = stakeOnFiveSmall(mResult, bets); stake > largest) {
            largest = stake;
            mWinner = id;
        }
    }
    // The jackpot falls only to someone who bet on the hand that lets it fall.
    if (Server::isDrop(mResult, mDeal) && mWinner != 0)
        mDrop = mRules.dropJP();
    else
        mWinner = 0;
    mRules.updateJP(fees);
}

int64_t CowGame::payFor(const Bets& bets) const
{
    const WinInfo win = mRules.getWin(mResult, byArea(bets));
    return Rules::sum(bets) + win.total - win.fee;
}

int64_t CowGame::coverFor(const Bets& bets) const
{
    return Rules::times(Rules::sum(bets), kMostLossInStakes);
}

int64_t CowGame::prizeFor(uint32_t id) const
{
    return id != 0 && id == mWinner ? mDrop : 0;
}

std::vector<int64_t> CowGame::winsByArea(const Bets& bets) const
{
    const WinInfo win = mRules.getWin(mResult, byArea(bets));
    return {win.areas.begin(), win.areas.end()};
}

void CowGame::sendStatus(Player& player, RoundStatusHead head) const
{
    // The client adds a result's deal to its history after what it holds, so the rounds that it lacks go first.
    const bool isResult = head.phase == kPhaseResult;
    tellRounds(player, isResult ? mSerial - 1 : mSerial);

    ntf_cow_game_status status;
    static_cast<RoundStatusHead&>(status) = head;
    if (isResult)
        status.cards = mDeal;
    player.send(status);
    player.roundsTold[this] = mSerial;
    if (head.phase != kPhaseClosed)
        sendJackpot(player, isResult);
}

void CowGame::sendHistory(Player& player) const
{
    tellRounds(player, mSerial);
}

void CowGame::tellRounds(Player& player, uint64_t upTo) const
{
    uint64_t& told = player.roundsTold[this];
    ntf_cow_game_histories notice;
    for (const Round& round : mHistory) {
        if (round.serial > told && round.serial <= upTo)
            notice.history.insert(notice.history.end(), round.multipliers.begin(), round.multipliers.end());
    }
    told = std::max(told, upTo);
    if (!notice.history.empty())
        player.send(notice);
}

void CowGame::sendJackpot(Player& player, bool withWinner) const
{
    ntf_cow_game_drop_jp notice;
    notice.pool = withWinner ? mPoolBefore : mRules.jackpot();
    if (withWinner && mWinner != 0) {
        notice.winnerId = mWinner;
        notice.amount = mDrop;
    }
    player.send(notice);
}

void CowGame::sendTotals(Player& player, const RoundAllBetsBody& totals) const
{
    player.sendAs<ntf_cow_game_all_bets>(totals);
}

void CowGame::sendScores(Player& player, const RoundScoresBody& scores) const
{
    player.sendAs<ntf_cow_game_score_list>(scores);
}

} // namespace server
