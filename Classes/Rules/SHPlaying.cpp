/*
 * Applies the shared slot evaluation to the water-margin pays and keeps no state.
 */
#include "Rules/SHPlaying.h"

namespace SHPlaying {

void checkResult(const Board& board, WinResult& result, int64_t bet)
{
    // Replaces the whole result, so no lines from an earlier spin remain.
    result = Slot::evaluate(board.cells, Slot::kWaterMarginPays, bet);
}

Slot::Shown<Board> Client::makeResult(uint64_t word, int64_t bet)
{
    return Slot::show<Board>(word, Slot::kWaterMarginPays, bet);
}

BonusResult Client::playBonus(int64_t bet, int32_t games, const std::vector<uint32_t>& words)
{
    return brn2bonus(words, bet, games);
}

} // namespace SHPlaying
