/// The group waves: fixed formations that send rows of fish along straight lines across the sea at a set pace.
#pragma once

#include "GameFish2/FishData.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLayer.h"
#include "velk/Bezier.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One row of a formation.
struct FishGroupInfo {
    /// 0 or more: the kind. -n: the n-th entry of the wave's kind list.
    int kind = 0;
    /// Which of the formation's lines the fish swims.
    int line = 0;
    /// Paces to wait after the row before; 0 comes in the same frame.
    float delay = 0;
};

/// Rows may name kinds up to this one directly.
inline constexpr int kLastRowKind = 26;
/// The formation's done call comes this long after its last fish set out, beyond one crossing.
inline constexpr float kGroupDoneAfter = 1;

/// A straight line from its start to its end.
using FishLine = std::pair<velk::Point2, velk::Point2>;

/// The kind that a row brings: its own, an entry of the wave's list, or else the kind made before it.
int GroupFishKind(int rowKind, const std::vector<int>& kinds, int previous);

/// Starts a formation of N rows over M lines: every frame it makes the rows whose time has come, each fish crossing
/// its line in `duration` seconds, and once the last row is made it calls `done`, if any, `duration` + 1 s later.
/// It runs as the layer's per-frame timer called `name`, and owns its progress, so formations run side by side.
template <size_t N, size_t M>
void GroupFish(FishLayer* layer, const std::array<FishGroupInfo, N>& rows, float duration, float pace,
               const std::array<FishLine, M>& lines, std::vector<int> kinds, std::function<void(FishKind*)> add,
               FishKind::EndOfLife kill, std::function<void()> done, std::string name)
{
    std::array<velk::Bezier<2, 2>, M> curves;
    for (size_t i = 0; i < M; ++i) {
        curves[i].setAnchor(0, lines[i].first);
        curves[i].setAnchor(1, lines[i].second);
    }
    struct Progress {
        size_t curIndex = 0;
        float delayAcc = 0;
    };
    auto progress = std::make_shared<Progress>();
    const auto step = [=](float dt) {
        Progress& p = *progress;
        p.delayAcc += dt / pace;
        if (p.delayAcc < rows[p.curIndex].delay)
            return;
        int kind = 0;
        for (;;) {
            p.delayAcc = 0;
            const FishGroupInfo& row = rows[p.curIndex];
            kind = GroupFishKind(row.kind, kinds, kind);
            if (FishData::GetShared()->getInfo(kind)) {
                const auto& curve = curves[size_t(row.line)];
                auto* fish = new FishKind(kind, kill);
                fish->beginRun([curve](float t) { return curve.getTangent(t); }, duration, 0);
                add(fish);
            }
            if (++p.curIndex == N) {
                layer->cancelTimer(name);
                if (done)
                    layer->scheduleOnce(name + "_end", duration + kGroupDoneAfter, done);
                return;
            }
            if (rows[p.curIndex].delay > 0)
                return;
        }
    };
    layer->schedule(name, engine::Timing{}, step);
}
