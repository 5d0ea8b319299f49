/// The steps that both fishing servers take to settle a hit.
#pragma once

#include "Rules/FishPlaying.h"

#include <set>
#include <vector>

namespace FishSettlement {

/// Whether a hit can win anything: its kind is in the table, and the fish has not been paid already.
bool isOpen(unsigned fishId, int kind, const std::set<unsigned>& settled);

/// What a kill would win: the bet times the fish's drawn pay, plus the value of the fish linked to it.
int64_t drawPrize(velk::Random& random, int kind, int bet, int64_t linkedValue);

/// The chance at which a hit returns its bet on average; 0 when there is nothing to win.
float fairChance(int bet, int64_t prize);

/// Draws whether the fish dies. A bomb never has a better chance than one in thirty.
bool drawKill(velk::Random& random, int kind, float chance);

/// Remembers the fish and those linked to it as paid. Only the 64 highest ids are kept.
void record(unsigned fishId, const std::vector<unsigned>& linked, std::set<unsigned>& settled);

} // namespace FishSettlement
