// The `server` command that holds what a round game's screen shows of all bets to what the server holds.

#include "GameCow/DNBetArea.h"
#include "GameCow/DNMain.h"
#include "GameCow/DNNumber.h"
#include "GameRound/BetPanel.h"
#include "GameRound/RoundUserListStatus.h"
#include "GameShark/GSBetLayer.h"
#include "Part/ActiveNumber.h"
#include "ServerWords.h"
#include "Sight.h"
#include "server/games/RoundRoom.h"

#include <cctype>
#include <numeric>

namespace drive {
namespace {

/// A stack counts up for a second or so, and the server sends its totals every second.
constexpr double kCatchingUp = 3;

using Amounts = std::vector<int64_t>;

/// Of the game's room that the player is in, by area; nothing outside such a room.
std::optional<Amounts> totalsOnServer(Session& session, GameKind game)
{
    std::optional<Amounts> totals;
    withPlayer(session, [&](server::Player& player) {
        const auto* room = dynamic_cast<const server::RoundRoom*>(player.room());
        if (room && room->game().shape().kind == game)
            totals = room->totals();
    });
    return totals;
}

template <class Node>
Node* firstVisible()
{
    const std::vector<engine::Node*> found =
        findVisible([](engine::Node& node) { return dynamic_cast<Node*>(&node) != nullptr; });
    return found.empty() ? nullptr : static_cast<Node*>(found.front());
}

/// Nothing while an amount still rolls to its figure.
std::optional<Amounts> amountsOf(std::span<GSBetedInfoNode* const> stacks)
{
    Amounts amounts;
    for (const GSBetedInfoNode* stack : stacks) {
        if (stack->label()->isRolling())
            return std::nullopt;
        amounts.push_back(stack->amount());
    }
    return amounts;
}

/// By area: the stacks of a wheel's bet panel, or the cow table's numbers of all bets.
std::optional<Amounts> totalsShown()
{
    if (const auto* panel = firstVisible<BetPanel>())
        return amountsOf(panel->stacks());
    if (const auto* panel = firstVisible<GSBetLayer>())
        return amountsOf(panel->stacks());
    if (const auto* table = firstVisible<DNMain>()) {
        Amounts amounts;
        for (int area = 0; area < NNPLaying::kAreaCount; ++area)
            amounts.push_back(table->area(area)->allBets()->shown);
        return amounts;
    }
    return std::nullopt;
}

/// The number in the player list's line of all bets.
std::optional<int64_t> listTotalShown()
{
    const auto* status = firstVisible<RoundUserListStatus>();
    if (!status)
        return std::nullopt;
    std::string digits;
    for (const char c : status->totalLine()->text())
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits.empty() ? std::nullopt : std::optional(std::stoll(digits));
}

std::string spelt(const Amounts& amounts)
{
    std::string text;
    for (const int64_t amount : amounts)
        text += " " + std::to_string(amount);
    return text;
}

/// `totals GAME`: the stacks, or the cow table's numbers of all bets, and the player list's total show what the server
/// holds on each area of the round, in which the player's own bets count once.
void expectTotalsShown(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    std::optional<Amounts> held;
    std::optional<Amounts> shown;
    std::optional<int64_t> listed;
    const auto agreed = [&] {
        held = totalsOnServer(session, game);
        shown = totalsShown();
        listed = listTotalShown();
        return held && shown && held == shown && listed == std::accumulate(held->begin(), held->end(), int64_t{0});
    };
    if (session.waitUntil(agreed, kCatchingUp))
        return;
    if (!held)
        throw Failure("the player is in no room of that round game");
    if (!shown)
        throw Failure("no stacks of all bets stand still on the screen");
    throw Failure("the server holds" + spelt(*held) + " and the screen shows" + spelt(*shown) + ", with " +
                  (listed ? std::to_string(*listed) : "no total") + " in the list");
}

} // namespace

CommandTable roundServerCommands()
{
    return {{"totals", expectTotalsShown}};
}

} // namespace drive
