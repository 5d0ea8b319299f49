// The five round-based games. Their notifications only feed the games' models; the screens poll those.

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameCars/GCDataMng.h"
#include "GameCow/DNDataMng.h"
#include "GameForest/FPDataMng.h"
#include "GameNineLights/NLDataMng.h"
#include "GameShark/SharkDataMng.h"
#include "Global.h"
#include "Menu/MenuTips.h"
#include "Notifications/RoundStatus.h"
#include "Notifications/Routes.h"
#include "velk/Log.h"

#include <iostream>

using velk::Log;

namespace {

/// Where the games differ in the messages that they share.
struct Quirks {
    /// How long the tip about refused bets stays.
    float refusalTipSeconds = MenuTips::kUntilPressed;
    /// Logs every bet answer, interim ones too.
    bool logsBetAnswers = false;
    /// A list of all bets that is too long is cut instead of ignored.
    bool cutsLongTotals = false;
};

void onBetAnswer(RoundData& game, const Quirks& quirks, const RoundBetAnswerBody& answer)
{
    if (quirks.logsBetAnswers)
        Log::Verbose(velk::kTraceTag, "bet res : %d, %d", int{answer.result}, int{answer.isFinal});
    // An interim answer ends here: it neither confirms the bets nor shows a tip.
    if (!answer.isFinal)
        return;

    // Only kResultOk confirms the bets. The two expected refusals leave them unconfirmed and show
    // a tip for the game's own time.
    switch (answer.result) {
    case kResultOk: game.confirmBets(); break;
    case RoundBetAnswerBody::kNotEnoughScore:
        MenuTips::ShowTips(TextMng::get("LackOfScoresMSG"), quirks.refusalTipSeconds);
        break;
    case RoundBetAnswerBody::kNetDelay:
        MenuTips::ShowTips(TextMng::get("NetDelayTips"), quirks.refusalTipSeconds);
        break;
    default:
        // An unexpected result puts its code in the text and hands the tip a callback that
        // restarts the game.
        MenuTips::ShowTips(TextMng::getFmt("BetErrorAndRestartMSG_D", answer.result),
                           [] { Global::RestartGame(true); });
    }
}

// The span refers to the model's own array, so the copy below changes the model directly.
void onAllBets(std::span<int64_t> totals, const Quirks& quirks, const std::vector<uint32_t>& sent)
{
    if (sent.size() != totals.size())
        Log::Error(velk::kErrorTag, "Error All Bets Size:%d", static_cast<int>(sent.size()));
    // A short list is never copied, since copy_n would read past its end. With 8 areas, a list of
    // 10 gives its first 8 to a game that cuts and nothing to the others; a list of 6 changes no
    // game's totals.
    if (sent.size() == totals.size() || (quirks.cutsLongTotals && sent.size() > totals.size()))
        std::copy_n(sent.begin(), totals.size(), totals.begin());
}

void onScores(Roster& roster, const std::vector<RoundScoreEntry>& scores)
{
    // Cleared first, so a user whom the list omits ends with zeros instead of the last round's
    // figures.
    for (RoundUser& user : roster.users)
        user.bet = user.win = 0;

    for (const RoundScoreEntry& entry : scores) {
        // The cache and the roster are looked up separately, so a player missing from one is still
        // updated in the other.
        if (const auto player = DataMng::Get()->players().getPlayer(entry.playerId))
            player->score = entry.score;
        else
            Log::Verbose(velk::kTraceTag, "pro error:%s, uncached player", "DefaultHandler");

        if (RoundUser* user = roster.findUser(entry.playerId)) {
            user->bet = entry.totalBet;
            user->win = entry.paid;
        } else {
            Log::Verbose(velk::kTraceTag, "pro error:%s, uncached shark user", "DefaultHandler");
        }

        if (static_cast<uint64_t>(entry.score) < static_cast<uint64_t>(int64_t{entry.paid}))
            std::cout << "error score:" << entry.score << ' ' << entry.paid << std::endl;
    }
}

void onJackpotDrop(const ntf_cow_game_drop_jp& drop)
{
    DNDataMng::Get()->setJP(drop.winnerId, drop.pool, drop.amount);
}

// Status and Histories differ per game and find their RoundStatus::take overload by type. The
// other three messages share the handlers above, which work on the parts that the models have in
// common.
template <class Model, class Status, class BetAnswer, class AllBets, class Scores, class Histories>
void addGame(Routes& routes, Quirks quirks)
{
    // The plus turns the lambda into a plain function pointer, from which the overload of on can
    // deduce the message type; a bare lambda would not allow that.
    routes.on(+[](const Status& status) { RoundStatus::take(status); });
    // A lambda that captures has no such pointer, so the message type is named. The quirks are
    // captured by value because the route outlives this call. The model is fetched anew for each
    // message.
    routes.on<BetAnswer>([quirks](const BetAnswer& answer) { onBetAnswer(*Model::Get(), quirks, answer); });
    routes.on<AllBets>([quirks](const AllBets& all) { onAllBets(Model::Get()->allBets, quirks, all.bets); });
    routes.on(+[](const Scores& list) { onScores(*Model::Get(), list.scores); });
    routes.on(+[](const Histories& past) { RoundStatus::take(past); });
}

} // namespace

void addRoundRoutes(Routes& routes)
{
    addGame<FPDataMng, ntf_forest_party_status, res_forest_party_bets, ntf_forest_party_all_bets,
            ntf_forest_party_score_list, ntf_forest_party_histories>(routes, {});

    // The only game here whose refusal tips close by themselves, after 10 seconds, and whose
    // overlong totals are cut.
    addGame<SharkDataMng, ntf_gold_shark_status, res_gold_shark_bets, ntf_gold_shark_all_bets,
            ntf_gold_shark_score_list, ntf_gold_shark_histories>(routes,
                                                                 {.refusalTipSeconds = 10, .cutsLongTotals = true});

    addGame<DNDataMng, ntf_cow_game_status, res_cow_game_bets, ntf_cow_game_all_bets, ntf_cow_game_score_list,
            ntf_cow_game_histories>(routes, {});
    // The jackpot message belongs to this game alone, so it is routed outside the shared scheme.
    routes.on(onJackpotDrop);

    addGame<GCDataMng, ntf_benz_bmw_status, res_benz_bmw_bets, ntf_benz_bmw_all_bets, ntf_benz_bmw_score_list,
            ntf_benz_bmw_histories>(routes, {.logsBetAnswers = true});

    addGame<NLDataMng, ntf_nine_gates_status, res_nine_gates_bets, ntf_nine_gates_all_bets, ntf_nine_gates_score_list,
            ntf_nine_gates_histories>(routes, {.logsBetAnswers = true});
}
