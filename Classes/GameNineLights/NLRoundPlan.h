/// How the nine-lights ring runs and what its shows put up: the light's run, the sounds of a cell and of a win, and
/// the rows of the win display for each result type.
#pragma once

#include "GameNineLights/NLWinData.h"
#include "GameRound/LightRun.h"
#include "Rules/NLPlaying.h"

namespace NLRoundPlan {

/// Four laps and the way to the target, five when the light stands on it; a next stop of a many-cell result goes
/// forward, a lap and the way, or less than a lap to a cell behind.
inline constexpr LightRun kRun{.ringSize = NLPlaying::kRingSize, .wholeTurns = 4, .turnsPastATargetBehind = false};

/// The voice of the animal and colour of an animal cell.
const char* cellVoice(int cell);
/// The fanfare of an animal kind.
const char* winSound(int kind);

/// A plain win, a jackpot or one animal in all colours: the animal twice, with its pays or the jackpot's times.
std::vector<NLWinData> rowsOfCell(int type, int cell, int extra, const Rules::AreaPays& pays);
/// Many cells: a row for each animal among them, with the pay of each of its areas that they hold.
std::vector<NLWinData> rowsOfCells(const std::vector<int>& cells, const Rules::AreaPays& pays);
/// Every area: the four animals, each at the pays of its three colours or at the one multiplier.
std::vector<NLWinData> rowsOfAll(int type, int extra, const Rules::AreaPays& pays);

} // namespace NLRoundPlan
