/*
 * Moves score between a player's account and the bank balance, which is a counter of the same
 * player. A request is judged first, then both sides change by the same amount. The reply carries
 * both balances whether or not anything moved.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/PlayerMessages.h"
#include "server/hall/Grants.h"

namespace server {
namespace {

/// Null when the move may be made.
std::optional<uint8_t> refusalOf(const Player& player, const req_bank_operate& request, int64_t banked)
{
    // A round's unsettled result is in the account's score; moving score under it would undo the settlement.
    if (player.room())
        return kRefused;
    const bool deposit = request.operation == req_bank_operate::kDeposit;
    if (!deposit && request.operation != req_bank_operate::kWithdraw)
        return kRefused;
    // A withdrawal of zero or less stops here; a negative one would otherwise turn into a deposit
    // further on.
    if (request.amount < (deposit ? req_bank_operate::kMinDeposit : 1))
        return kRefused;

    const int64_t from = deposit ? player.reportedScore() : banked;
    const int64_t to = deposit ? banked : player.reportedScore();
    if (request.amount > from)
        return res_bank_operate::kNotEnoughScore;
    if (int64_t sum = 0; __builtin_add_overflow(to, request.amount, &sum))
        return kRefused;
    return std::nullopt;
}

void bank(Player& player, const req_bank_operate& request)
{
    const int64_t banked = player.counter(kBankBalance);
    res_bank_operate reply;
    if (const std::optional<uint8_t> refusal = refusalOf(player, request, banked)) {
        reply.result = *refusal;
    } else {
        // Signed toward the bank: a withdrawal of 500 gives -500, so the balance falls by 500 and
        // the score, from which it is subtracted, rises by 500.
        const int64_t toBank = request.operation == req_bank_operate::kDeposit ? request.amount : -request.amount;
        player.setCounter(kBankBalance, banked + toBank);
        player.update([toBank](Account& account) { account.score -= toBank; });
    }
    reply.bankDeposit = player.counter(kBankBalance);
    reply.score = player.reportedScore();
    player.send(reply);
    if (reply.result == kResultOk)
        player.reportScore();
}

} // namespace

void addBankHandlers(Handlers& handlers)
{
    handlers.add(bank);
}

} // namespace server
