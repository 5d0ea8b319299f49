/// What a spin of the three-board slot pays, on its 3 x 5 board and on its 3 x 3 board.
#pragma once

#include "Rules/SlotBonus.h"
#include "Rules/SlotTables.h"

namespace YZMPlaying {

using Board = Slot::WideBoard;
using Board33 = Slot::SquareBoard;
using Slot::BonusResult;
using Slot::WinResult;

using Slot::board2srn;
using Slot::bonus2brn;
using Slot::brn2bonus;
using Slot::playBonus;
using Slot::srn2board;

inline constexpr const auto& CLinePos = Slot::kWideLineCells;
inline constexpr const auto& CLine33Pos_0 = Slot::kSquareLineCells;

/// The text key of each `Slot::FullKind`, on both boards.
inline constexpr std::array<const char*, Slot::kFullKindCount> kFullKindKeys = {
    "NotAll",  "PropAll",   "PeopleAll", "XiangNangAll", "ShaiZiAll",     "ShanZiAll",
    "PiPaAll", "JiuBeiAll", "RuiHuaAll", "JianNinAll",   "WeiXiaoBaoAll", "BaoXiangAll"};

void checkResult(const Board& board, WinResult& result, int64_t bet);
void checkResult(const Board33& board, WinResult& result, int64_t bet);

namespace Client {

Slot::Shown<Board> makeResult(uint64_t word, int64_t bet);
/// The bonus game of either board.
BonusResult playBonus(int64_t bet, int32_t games, const std::vector<uint32_t>& words);

} // namespace Client

namespace Client33 {

Slot::Shown<Board33> makeResult(uint64_t word, int64_t bet);

} // namespace Client33

} // namespace YZMPlaying
