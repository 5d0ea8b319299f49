/*
 * Follows each touch from its start to its end and leaves the scrolling to the base class. The tap
 * and long-press tests share mTouch, the latest touch seen, while the two flags are cleared
 * whenever the base class accepts a new touch.
 */
#include "Part/ScrollViewEx.h"

using namespace engine;

namespace {

constexpr const char* kLongPressTimer = "OnLongPress";
constexpr float kLongPressSeconds = 0.2f;
constexpr float kStayDistance = 10;
constexpr float kPullDistance = 40;

} // namespace

ScrollViewEx::ScrollViewEx(Size viewSize, PointCallback onTap) : ScrollView(viewSize), mOnTap(std::move(onTap)) {}

void ScrollViewEx::setOnLongPress(PointCallback onPress, std::function<void()> onRelease)
{
    mOnLongPress = std::move(onPress);
    mOnLongPressRelease = std::move(onRelease);
}

// Compares the start with the latest point, each axis apart, so a finger that strayed and came
// back has stayed.
bool ScrollViewEx::hasStayed() const
{
    const Vec2 travel = mTouch.location - mTouch.start;
    return std::abs(travel.x) <= kStayDistance && std::abs(travel.y) <= kStayDistance;
}

bool ScrollViewEx::onTouchBegan(const Touch& touch)
{
    stopAllActions();
    cancelTimer(kLongPressTimer);
    if (!ScrollView::onTouchBegan(touch))
        return false;

    mTouch = touch;
    mPulled = false;
    mLongPressFired = false;
    if (mOnLongPress) {
        scheduleOnce(kLongPressTimer, kLongPressSeconds, [this] {
            if (!hasStayed())
                return;
            mOnLongPress(mTouch.start - offset());
            mLongPressFired = true;
        });
    }
    return true;
}

void ScrollViewEx::onTouchMoved(const Touch& touch)
{
    ScrollView::onTouchMoved(touch);
    mTouch = touch;
    // With topOffset().y at -300, pulls are reported above 40 and below -340.
    if (offset().y > kPullDistance)
        reportPull(Pull::PastBottom);
    else if (offset().y < topOffset().y - kPullDistance)
        reportPull(Pull::PastTop);
}

void ScrollViewEx::reportPull(Pull pull)
{
    if (!std::exchange(mPulled, true) && mOnPull)
        mOnPull(pull);
}

void ScrollViewEx::onTouchEnded(const Touch& touch)
{
    mTouch = touch;
    cancelTimer(kLongPressTimer);
    if (mLongPressFired && mOnLongPressRelease)
        mOnLongPressRelease();
    // Reads the offset before the base class ends the touch, so the point matches the content as
    // it lay under the finger.
    if (mOnTap && hasStayed())
        mOnTap(touch.location - offset());
    ScrollView::onTouchEnded(touch);
}
