/*
 * Draws a track with a filled bar and a ball, and turns touches into a whole percentage. Each
 * touch goes through follow() to setPercent(), which moves the bar and the ball, and then to
 * mOnChange; a direct setPercent() call notifies nobody.
 */
#include "engine/Slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(const std::string& trackImage, const std::string& progressImage, const std::string& ballImage)
{
    auto* track = addChild(new Sprite(trackImage));
    setSize(track->size());
    setAnchor({0.5f, 0.5f});
    track->setPosition(size().centre());

    mProgress = addChild(new Sprite(progressImage));
    mProgressSize = mProgress->size();
    // Anchored at its left edge, so that cropping the width in setPercent() shortens the bar from
    // the right.
    mProgress->setAnchor({0, 0.5f});
    mProgress->setPosition({(size().width - mProgressSize.width) / 2, size().height / 2});

    mBall = addChild(new Sprite(ballImage));
    setPercent(0);

    addTouchListener({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (!isShown() || !(isHitBy(touch.location) || mBall->isHitBy(touch.location)))
                    return false;
                follow(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch& touch) { follow(touch); },
    });
}

void Slider::setPercent(int percent)
{
    mPercent = std::clamp(percent, 0, 100);
    const float share = float(mPercent) / 100;
    mProgress->setTextureRect({0, 0, mProgressSize.width * share, mProgressSize.height});
    mBall->setPosition({size().width * share, size().height / 2});
}

void Slider::follow(const Touch& touch)
{
    // On a track 200 wide, x = 50 gives 0.25 and so 25; a width of zero gives 0 instead of a
    // division by zero.
    const float share = size().width > 0 ? toLocal(touch.location).x / size().width : 0;
    setPercent(int(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)));
    if (mOnChange)
        mOnChange(mPercent);
}

} // namespace engine
