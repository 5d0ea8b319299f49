/// The group waves: fixed formations that send rows of fish along straight lines across the sea at a set pace.
#pragma once

#include "GameFish2/FishData.h"
#include "GameFish2/FishKind.h"
#include "velk/Bezier.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class FishLayer;

/// One row of a formation.
struct FishGroupInfo {
    /// 0 or more: the kind. -n: the n-th entry of the wave's kind list.
    int kind = 0;
    /// Which of the formation's lines the fish swims.
    int line = 0;
    /// Paces to wait after the row before; 0 comes in the same frame.
    float delay = 0;
};

/// A straight line from its start to its end.
using FishLine = std::pair<velk::Point2, velk::Point2>;

/// Starts a formation of N rows over M lines: every frame it makes the rows whose time has come, each fish crossing
/// its line in `duration` seconds, and once the last row is made it calls `done`, if any, `duration` + 1 s later.
/// It runs as the layer's per-frame timer called `name`, and owns its progress, so formations run side by side.
template <size_t N, size_t M>
void GroupFish(FishLayer* layer, const std::array<FishGroupInfo, N>& rows, float duration, float pace,
               const std::array<FishLine, M>& lines, std::vector<int> kinds, std::function<void(FishKind*)> add,
               FishKind::EndOfLife kill, std::function<void()> done, std::string name);

/// The kind that a row brings: its own, an entry of the wave's list, or else the kind made before it.
int GroupFishKind(int rowKind, const std::vector<int>& kinds, int previous);
