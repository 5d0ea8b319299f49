/// The 24 lamps round the stage's middle, one beside each ring position. At the start of a round they light in the
/// round's colours, one a frame.
#pragma once

#include "Rules/FPPlaying.h"
#include "velk_engine2dx/MyNode3D.h"

#include <array>
#include <functional>

class FPLights : public velk::MyNode3D {
public:
    /// The lamp looks: the three colours, and out.
    static constexpr int kUnlit = 3;

    FPLights();

    /// A lamp or look out of range is logged and changes nothing.
    void _resetColor(int lamp, int textureIndex);
    /// Puts every lamp out and lights them in `colours`, lamp 0 first and then backwards round the ring; `done`, which
    /// may be empty, follows the last, later while the round's first 20 seconds still run. A missing colour stays
    /// out.
    void updateColor(std::vector<int> colours, std::function<void()> done);

    /// The look each lamp shows now.
    int lookOf(int lamp) const { return mLooks.at(size_t(lamp)); }

private:
    void revealNext(const std::vector<int>& colours, const std::function<void()>& done);

    std::array<velk::MyNode3D*, FPPlaying::kRingSize> mLamps{};
    std::array<int, FPPlaying::kRingSize> mLooks{};
    int mRevealed = 0;
};
