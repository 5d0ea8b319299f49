/// A ball on a track, for choosing a percentage.
#pragma once

#include "engine/Sprite.h"

namespace engine {

/// As large as its track, and anchored at its centre.
class Slider : public Node {
public:
    Slider(const std::string& trackImage, const std::string& progressImage, const std::string& ballImage);

    int percent() const { return mPercent; }
    /// Raises no event.
    void setPercent(int percent);
    /// Called with the percentage when the player presses, drags or lets go.
    void setOnChange(std::function<void(int)> callback) { mOnChange = std::move(callback); }

private:
    void follow(const Touch& touch);

    Sprite* mProgress;
    Sprite* mBall;
    Size mProgressSize;
    int mPercent = 0;
    std::function<void(int)> mOnChange;
};

} // namespace engine
