/// A scroll view that also reports taps, long presses, and pulls past either end.
#pragma once

#include "engine/ScrollView.h"

class ScrollViewEx : public engine::ScrollView {
public:
    /// Takes the point on the screen less the content's offset.
    using PointCallback = std::function<void(engine::Vec2)>;
    enum class Pull { PastBottom = 0, PastTop = 1 };

    ScrollViewEx(engine::Size viewSize, PointCallback onTap);

    /// At most once a touch.
    void setOnPull(std::function<void(Pull)> callback) { mOnPull = std::move(callback); }
    void setOnLongPress(PointCallback onPress, std::function<void()> onRelease);

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool hasStayed() const;
    void reportPull(Pull pull);

    PointCallback mOnTap;
    std::function<void(Pull)> mOnPull;
    PointCallback mOnLongPress;
    std::function<void()> mOnLongPressRelease;
    engine::Touch mTouch;
    bool mPulled = false;
    bool mLongPressFired = false;
};
