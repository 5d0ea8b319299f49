/*
 * Turns each round game's phase and history messages into calls on that game's model. A phase
 * message opens betting, closes it or delivers the result, and a phase other than these three
 * changes nothing. Results are checked before they reach the model, since a wrong one must not be
 * played out. The history overloads that filter drop bad entries one by one and pass on the rest
 * in their order, which may be an empty list.
 */
#include "Notifications/RoundStatus.h"

#include "GameCars/GCDataMng.h"
#include "GameCow/DNDataMng.h"
#include "GameForest/FPDataMng.h"
#include "GameNineLights/NLDataMng.h"
#include "GameShark/SharkDataMng.h"
#include "velk/Log.h"

#include <iostream>

using velk::kTraceTag;
using velk::Log;

namespace {

// The message is passed only so that its type supplies the id for the log. The verdict is returned
// unchanged, which lets callers wrap their condition in this call.
template <class Message>
bool accept(const Message&, bool isValid)
{
    if (!isValid)
        Log::Error(velk::kErrorTag, "Skipped a value out of range in message %d", Message::kId);
    return isValid;
}

NLPlaying::PlayResult toResult(const NineGatesHistoryItem& item)
{
    // The values are matched to the result's fields by position, so this order must follow the
    // declaration of PlayResult.
    return {item.cell, item.specialIndex, item.secondCell, item.extra};
}

} // namespace

void RoundStatus::take(const ntf_forest_party_status& status)
{
    FPDataMng& game = *FPDataMng::Get();
    switch (status.phase) {
    case kPhaseBetting:
        // The round opens even without its pays: the last round's bets must not be sent again when this one closes.
        game.stateToBeginBet(status.secondsLeft);
        if (accept(status, status.payType < Rules::kPayRowCount))
            game.beginGame(status.colourSeed, status.payType);
        break;
    case kPhaseClosed: game.stateToWait(status.secondsLeft); break;
    case kPhaseResult:
        // The word is tested before endGame gets it; a refused word takes the other branch, where
        // the model still learns that the result phase has come.
        if (accept(status, FPPlaying::isValid(status.resultWord))) {
            game.stateToResult(status.secondsLeft);
            game.endGame(status.resultWord);
        } else {
            game.missResult(status.secondsLeft);
        }
        break;
    }
}

void RoundStatus::take(const ntf_gold_shark_status& status)
{
    SharkDataMng& game = *SharkDataMng::Get();
    // Built for every phase but used in the result phase only, where the check, the model and the
    // log share it.
    const SharkPlaying::PlayResult result{status.firstPosition, status.secondPosition};
    const int seconds = status.secondsLeft;
    switch (status.phase) {
    case kPhaseBetting:
        game.beginBet(status.payType, status.jackpotMultiplier, seconds);
        Log::Verbose(kTraceTag, "EMSGID_GOLD_SHARK_STATUS_NTF Bet:%d p:%d-%d", seconds, status.payType,
                     status.jackpotMultiplier);
        break;
    case kPhaseClosed:
        game.endBet(seconds);
        Log::Verbose(kTraceTag, "EMSGID_GOLD_SHARK_STATUS_NTF Wait:%d", seconds);
        break;
    case kPhaseResult:
        if (accept(status, SharkPlaying::isValid(result)))
            game.runResult(result, seconds);
        else
            game.missResult(seconds);
        // Logged after both branches, so a refused result can be read here too. The casts print a
        // lamp of 255 as -1.
        Log::Verbose(kTraceTag, "EMSGID_GOLD_SHARK_STATUS_NTF Result:%d r:%d %d", seconds,
                     static_cast<int8_t>(result.endLamp), static_cast<int8_t>(result.sharkLamp));
        break;
    }
}

void RoundStatus::take(const ntf_cow_game_status& status)
{
    DNDataMng& game = *DNDataMng::Get();
    switch (status.phase) {
    case kPhaseBetting: game.stateToBeginBet(status.secondsLeft); break;
    case kPhaseClosed: game.stateToWait(status.secondsLeft); break;
    case kPhaseResult:
        // An empty list counts as valid and skips the card check; only a list that holds cards
        // must pass isValid.
        if (accept(status, status.cards.empty() || NNPLaying::isValid(status.cards))) {
            game.setResult(status.cards);
            game.stateToResult(status.secondsLeft);
        }
        break;
    }
}

void RoundStatus::take(const ntf_benz_bmw_status& status)
{
    GCDataMng& game = *GCDataMng::Get();
    const CarPlaying::Result result{
        status.resultKind, {status.positions.begin(), status.positions.end()}, static_cast<int32_t>(status.value)};
    switch (status.phase) {
    case kPhaseBetting: game.beginBet(status.payTable, status.secondsLeft); break;
    case kPhaseClosed:
        // The pay table is handed over again at closing and with a valid result, each time ahead
        // of the call that moves the round on, so the model has the pays by then.
        game.takeLatePays(status.payTable);
        game.endBet(status.secondsLeft);
        break;
    case kPhaseResult:
        // Read as signed, a train too long for the ring would pass for a short one.
        if (accept(status, CarPlaying::isValid(result) && CarPlaying::fitsOnRing(status.resultKind, status.value))) {
            game.takeLatePays(status.payTable);
            game.runResult(result, status.secondsLeft);
        } else {
            game.missResult(status.secondsLeft);
        }
        break;
    }
}

void RoundStatus::take(const ntf_nine_gates_status& status)
{
    NLDataMng& game = *NLDataMng::Get();
    const NLPlaying::PlayResult result = toResult(status.result);
    switch (status.phase) {
    case kPhaseBetting: game.beginBet(status.payType, status.secondsLeft); break;
    case kPhaseClosed: game.endBet(status.secondsLeft); break;
    case kPhaseResult:
        // Printed before the check, so the output shows refused results as well.
        std::cout << "run>> " << result.pos << ", " << result.special << ", " << result.pos2 << ", " << result.extra
                  << std::endl;
        if (accept(status, NLPlaying::isValid(result)))
            game.runResult(result, status.secondsLeft);
        else
            game.missResult(status.secondsLeft);
        break;
    }
}

void RoundStatus::take(const ntf_forest_party_histories& past)
{
    std::vector<uint8_t> codes;
    for (const uint8_t code : past.history) {
        // The code is decoded for the test only; the model gets the code itself.
        if (accept(past, FPPlaying::Client::getHistory(code).color < Rules::kColorCount))
            codes.push_back(code);
    }
    FPDataMng::Get()->initHistories(codes);
}

void RoundStatus::take(const ntf_gold_shark_histories& past)
{
    std::vector<uint8_t> codes;
    for (const uint8_t code : past.history) {
        if (accept(past, SharkDataMng::isHistoryCode(code)))
            codes.push_back(code);
    }
    SharkDataMng::Get()->initHistory(codes);
}

void RoundStatus::take(const ntf_cow_game_histories& past)
{
    DNDataMng::Get()->initHistory(past.history);
}

void RoundStatus::take(const ntf_benz_bmw_histories& past)
{
    std::vector<GCHis> entries;
    for (const BenzBmwHistoryItem& item : past.history) {
        // The checks see the full numbers before the casts below cut them to a byte; a value of
        // 300 would otherwise be stored as 44.
        if (accept(past, item.resultKind < CarPlaying::kResultKindCount && CarPlaying::isOnRing(item.position) &&
                             CarPlaying::fitsOnRing(item.resultKind, item.value)))
            entries.push_back({item.resultKind, static_cast<uint8_t>(item.value), static_cast<uint8_t>(item.position)});
    }
    GCDataMng::Get()->initHistory(entries);
}

void RoundStatus::take(const ntf_nine_gates_histories& past)
{
    std::vector<NLHis> entries;
    for (const NineGatesHistoryItem& item : past.history) {
        // The item is converted once, and the same result is checked and then turned into the
        // history entry, so what was tested is what is stored.
        if (const NLPlaying::PlayResult result = toResult(item); accept(past, NLPlaying::isValid(result)))
            entries.push_back(NLHis::of(result));
    }
    NLDataMng::Get()->initHistory(entries);
}
