/*
 * Applies the bet answers, bet totals and score lists that the round games share to the model
 * parts passed in by the caller. The routes made by RoundRoutes::add fetch the model and call
 * these functions with the game's quirks. Scores also go to the player cache, which lies outside
 * the model.
 */
#include "Notifications/RoundRoutes.h"

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Data/WireValues.h"
#include "Global.h"
#include "velk/Log.h"

#include <iostream>

using velk::Log;

void RoundRoutes::onBetAnswer(RoundData& game, const Quirks& quirks, const RoundBetAnswerBody& answer)
{
    if (quirks.logsBetAnswers)
        Log::Verbose(velk::kTraceTag, "bet res : %d, %d", int{answer.result}, int{answer.isFinal});
    if (!answer.isFinal)
        return;

    switch (answer.result) {
    case kResultOk: game.confirmBets(); break;
    case RoundBetAnswerBody::kNotEnoughScore:
        MenuTips::ShowTips(TextMng::get("LackOfScoresMSG"), quirks.refusalTipSeconds);
        break;
    case RoundBetAnswerBody::kNetDelay:
        MenuTips::ShowTips(TextMng::get("NetDelayTips"), quirks.refusalTipSeconds);
        break;
    // The tip shows the unknown result code and carries the restart as its callback.
    default:
        MenuTips::ShowTips(TextMng::getFmt("BetErrorAndRestartMSG_D", answer.result),
                           [] { Global::RestartGame(true); });
    }
}

void RoundRoutes::onAllBets(std::span<int64_t> totals, const Quirks& quirks, const std::vector<uint32_t>& sent)
{
    if (sent.size() != totals.size())
        Log::Error(velk::kErrorTag, "Error All Bets Size:%d", static_cast<int>(sent.size()));
    // The second condition admits longer lists only, as copy_n needs at least as many entries as
    // there are areas: for 12 areas, 11 entries are refused even with cutsLongTotals.
    if (sent.size() == totals.size() || (quirks.cutsLongTotals && sent.size() > totals.size()))
        std::copy_n(sent.begin(), totals.size(), totals.begin());
}

void RoundRoutes::onScores(Roster& roster, int messageId, const std::vector<RoundScoreEntry>& scores)
{
    // A user without an entry in the list must not keep the previous round's bet and win.
    for (RoundUser& user : roster.users)
        user.bet = user.win = 0;

    for (const RoundScoreEntry& entry : scores) {
        const auto player = DataMng::Get()->players().getPlayer(entry.playerId);
        // A score that fails the check leaves the cached one in place, but the entry's bet and win
        // are still taken below.
        if (!player)
            Log::Verbose(velk::kTraceTag, "pro error:%s, uncached player", "DefaultHandler");
        else if (const auto score = WireValues::balance(messageId, entry.score))
            player->score = *score;

        if (RoundUser* user = roster.findUser(entry.playerId)) {
            user->bet = entry.totalBet;
            user->win = entry.paid;
        } else {
            Log::Verbose(velk::kTraceTag, "pro error:%s, uncached shark user", "DefaultHandler");
        }

        // A score below what the round paid into it cannot be. A loss beyond the stakes, which the cow table's
        // rounds pay as a negative amount, is no such case.
        if (entry.score < int64_t{entry.paid})
            std::cout << "error score:" << entry.score << ' ' << entry.paid << std::endl;
    }
}
