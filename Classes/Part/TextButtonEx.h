/// A text button that can call for attention: a glow sweeps across it, stars twinkle and two halos spread.
#pragma once

#include "Part/TextButton.h"

#include <array>

class GlowBand;

class TextButtonEx : public TextButton {
public:
    /// The caption is white, and the glow is off.
    TextButtonEx(const velk::engine2d_helper::ButtonInfo3& info, std::string text, int fontSize,
                 std::function<void()> callback);

    void startGlow();
    /// Also stops any other action on the button. Stars that are out finish by themselves.
    void stopGlow();

private:
    void addStars();
    void showGlowParts(bool shown);

    GlowBand* mGlow;
    std::array<engine::Sprite*, 2> mHalos;
};
