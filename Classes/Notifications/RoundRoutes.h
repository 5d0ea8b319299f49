/// How the default handler takes a round game's notifications to its model. The five games share one scheme of
/// messages; a game's row in the table of games routes its family's with `RoundRoutes::add`. The models never call
/// the screens: these only feed them, and the main layers poll them.
#pragma once

#include "GameRound/RoundData.h"
#include "Menu/MenuTips.h"
#include "Notifications/Routes.h"
#include "Protocol/RoundMessages.h"

#include <span>

namespace RoundRoutes {

/// Where the games differ in the messages that they share.
struct Quirks {
    /// How long the tip about refused bets stays.
    float refusalTipSeconds = MenuTips::kUntilPressed;
    /// Logs every bet answer, interim ones too.
    bool logsBetAnswers = false;
    /// A list of all bets that is too long is cut instead of ignored.
    bool cutsLongTotals = false;
};

/// Only the answer to the final bets counts: it confirms them, or tells the player why not.
void onBetAnswer(RoundData& game, const Quirks& quirks, const RoundBetAnswerBody& answer);
/// A list of another length than the game's areas is ignored, unless the game cuts a longer one.
void onAllBets(std::span<int64_t> totals, const Quirks& quirks, const std::vector<uint32_t>& sent);
/// The round's bets and wins of the players in the room, and their scores in the cache.
void onScores(Roster& roster, int messageId, const std::vector<RoundScoreEntry>& scores);

/// The model takes its status and its history itself, with `take`, as only the game knows their fields.
template <class Model, RoundFamily Family>
void add(Routes& routes, Quirks quirks = {})
{
    using Status = typename Family::Status;
    using Histories = typename Family::Histories;
    using BetAnswer = typename Family::BetAnswer;
    using AllBets = typename Family::AllBets;
    using Scores = typename Family::Scores;

    routes.on(+[](const Status& status) { Model::Get()->take(status); });
    routes.on<BetAnswer>([quirks](const BetAnswer& answer) { onBetAnswer(*Model::Get(), quirks, answer); });
    routes.on<AllBets>([quirks](const AllBets& all) { onAllBets(Model::Get()->allBets, quirks, all.bets); });
    routes.on(+[](const Scores& list) { onScores(*Model::Get(), Scores::kId, list.scores); });
    routes.on(+[](const Histories& past) { Model::Get()->take(past); });
}

} // namespace RoundRoutes
