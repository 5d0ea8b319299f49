/// What a spin of the water-margin slot pays.
#pragma once

#include "Rules/SlotBonus.h"
#include "Rules/SlotTables.h"

namespace SHPlaying {

using Board = Slot::WideBoard;
using Slot::BonusResult;
using Slot::WinResult;

using Slot::board2srn;
using Slot::bonus2brn;
using Slot::brn2bonus;
using Slot::playBonus;
using Slot::srn2board;

inline constexpr const auto& CLinePos = Slot::kWideLineCells;

/// The text key of each `Slot::FullKind`.
inline constexpr std::array<const char*, Slot::kFullKindCount> kFullKindKeys = {
    "NotAll",       "WeapenAll",   "PeopleAll",    "AxeAll",           "SpearAll",       "SwordAll",
    "LuZhiShenAll", "LinChongAll", "SongJiangAll", "TiTianXingDaoAll", "ZhongYiTangAll", "ShuiHuZhuanAll"};

void checkResult(const Board& board, WinResult& result, int64_t bet);

namespace Client {

Slot::Shown<Board> makeResult(uint64_t word, int64_t bet);
BonusResult playBonus(int64_t bet, int32_t games, const std::vector<uint32_t>& words);

} // namespace Client

} // namespace SHPlaying
