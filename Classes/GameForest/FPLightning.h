/// Three strikes of lightning over a double win, centre, left and right, each shaking the game with a clap of thunder.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <array>

namespace engine {
class Sprite;
}

class FPLightning : public velk::MyNode {
public:
    static constexpr int kStrikeCount = 3;
    static constexpr float kStrikeSeconds = 0.6f;

    FPLightning();

    void _showLightning();

    int strikesShown() const { return mNext; }

private:
    std::array<engine::Sprite*, kStrikeCount> mStrikes{};
    int mNext = 0;
};
