/*
 * Ties each board type to its own pay rules, so the overload or namespace a caller picks settles
 * which pays apply.
 */
#include "Rules/YZMPlaying.h"

namespace YZMPlaying {

void checkResult(const Board& board, WinResult& result, int64_t bet)
{
    result = Slot::evaluate(board.cells, Slot::kThreeBoardWidePays, bet);
}

void checkResult(const Board33& board, WinResult& result, int64_t bet)
{
    result = Slot::evaluate(board.cells, Slot::kThreeBoardSquarePays, bet);
}

Slot::Shown<Board> Client::makeResult(uint64_t word, int64_t bet)
{
    return Slot::show<Board>(word, Slot::kThreeBoardWidePays, bet);
}

BonusResult Client::playBonus(int64_t bet, int32_t games, const std::vector<uint32_t>& words)
{
    // The arguments change order here. Bet and games are both integers, so swapping them would
    // still compile.
    return brn2bonus(words, bet, games);
}

Slot::Shown<Board33> Client33::makeResult(uint64_t word, int64_t bet)
{
    return Slot::show<Board33>(word, Slot::kThreeBoardSquarePays, bet);
}

} // namespace YZMPlaying
