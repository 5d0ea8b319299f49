#include "GameForest/FPDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

namespace {

/// The betting phase opens with the show of the lamps' colours; only its last seconds take bets.
constexpr int kBettingSeconds = 20;

} // namespace

FPDataMng* FPDataMng::Get()
{
    static velk::RunSingleton<FPDataMng> instance;
    return instance.get();
}

FPDataMng::FPDataMng()
    : BetBook({.opensAtSeconds = kBettingSeconds, .lastSecond = 0, .firstRefusal = kAreaFull}),
      colors(FPPlaying::Client::getColorsType(0))
{
    pays.fill(1);
}

void FPDataMng::init(int room)
{
    enterRoom(room, DataMng::Get()->games().getForestGame()->rooms.at(room));
    // A round left open in another room must not lend its colours to this room's result.
    roundBegun = false;
    evaluated = false;
}

bool FPDataMng::switchBet()
{
    switchBetOnce();
    return chipIndex + 1 == std::ssize(chips);
}

void FPDataMng::stateToBeginBet(int seconds)
{
    roundBegun = false;
    evaluated = false;
    openBetting(seconds);
}

void FPDataMng::beginGame(uint32_t colorSeed, uint32_t payType)
{
    std::ranges::copy(FPPlaying::Client::getPays(payType), pays.begin());
    colors = FPPlaying::Client::getColorsType(colorSeed);
    roundBegun = true;
}

void FPDataMng::stateToWait(int seconds)
{
    betOK = false;
    evaluated = false;
    endBet(seconds);
}

void FPDataMng::endGame(uint32_t resultWord)
{
    // A status repeated in the same phase finds the round evaluated already, and leaves it so.
    if (betOK && roundBegun) {
        result = FPPlaying::Client::getResult(resultWord, colors);
        myWin = FPPlaying::Client::checkWin(result, pays, myBets);
        allWin = FPPlaying::Client::checkWin(result, pays, allBets);
        FPPlaying::print(result);
        histories.push_back(FPPlaying::makeHistoryCode(result));
        evaluated = true;
    }
    roundBegun = false;
}

void FPDataMng::take(const ntf_forest_party_status& status)
{
    switch (status.phase) {
    case kPhaseBetting:
        // The round opens even without its pays: the last round's bets must not be sent again when this one closes.
        stateToBeginBet(status.secondsLeft);
        if (accept(status.kId, status.payType < Rules::kPayRowCount))
            beginGame(status.colourSeed, status.payType);
        break;
    case kPhaseClosed: stateToWait(status.secondsLeft); break;
    case kPhaseResult:
        if (accept(status.kId, FPPlaying::isValid(status.resultWord))) {
            stateToResult(status.secondsLeft);
            endGame(status.resultWord);
        } else {
            evaluated = false;
            missResult(status.secondsLeft);
        }
        break;
    }
}

void FPDataMng::take(const ntf_forest_party_histories& past)
{
    std::vector<uint8_t> codes;
    for (const uint8_t code : past.history) {
        if (accept(past.kId, FPPlaying::Client::getHistory(code).color < Rules::kColorCount))
            codes.push_back(code);
    }
    initHistories(codes);
}
