/*
 * Scrolls by moving a container inside a viewport; the offset is the container's position. While a
 * touch is held, the touch handlers move the content and `update` measures its speed. After
 * release `update` lets it coast, or hands it to `scrollTo` if it lies beyond its ends. Scrolling
 * goes through `moveContainer`, which tells the listeners.
 */
#include "engine/ScrollView.h"

#include "engine/Actions.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
/// How much of a drag is followed beyond the content's ends.
constexpr float kOverscrollGrip = 0.5f;
/// The share of its speed that coasting content keeps after a second.
constexpr float kCoastingDecay = 0.05f;
constexpr float kStandstillSpeed = 30;
constexpr float kSpringBackSeconds = 0.2f;

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : Viewport(viewSize), mDirection(direction)
{
    setContainer(new Node);
    addTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { letGo(); },
    });
}

void ScrollView::setContainer(Node* container)
{
    if (mContainer)
        mContainer->removeFromParent();
    mContainer = addChild(container);
    mContainer->setAnchor({0, 0});
    mContainer->setPosition({0, 0});
}

void ScrollView::setOffset(Vec2 offset)
{
    mContainer->stopAction(mGlide);
    // Ends coasting. Under a finger the updates must go on, since they measure the speed.
    if (!mHeld)
        stopUpdate();
    moveContainer(offset);
}

void ScrollView::scrollTo(Vec2 target, float seconds)
{
    const Vec2 from = offset();
    // Moves nothing, but stops an earlier glide and any coasting, which would pull against the new
    // one.
    setOffset(from);
    mGlide = mContainer->run(tween(seconds, [this, from, target](float t) {
                                 moveContainer(from * (1 - t) + target * t);
                             }).eased(ease::sineOut()));
}

void ScrollView::moveContainer(Vec2 target)
{
    if (target == offset())
        return;
    mContainer->setPosition(target);
    onOffsetChanged();
    if (mOnScroll)
        mOnScroll();
}

Vec2 ScrollView::restingOffset(Vec2 offset) const
{
    const Vec2 slack{size().width - contentSize().width, topOffset().y};
    // With a view of 300 and content of 500, x stays between -200 and 0; narrower content stays at
    // 0.
    if (mDirection != Direction::Vertical)
        offset.x = std::clamp(offset.x, std::min(slack.x, 0.0f), 0.0f);
    // Content that fits has one resting place: `slack.y`, or 0 if it rests at the bottom.
    if (mDirection != Direction::Horizontal)
        offset.y = slack.y < 0 ? std::clamp(offset.y, slack.y, 0.0f) : restsAtBottom() ? 0 : slack.y;
    return offset;
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!mTouchEnabled || !isShown() || !isHitBy(touch.location))
        return false;
    mContainer->stopAction(mGlide);
    mHeld = true;
    mDragging = false;
    mVelocity = mDraggedThisFrame = {};
    startUpdate();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (!mDragging && touch.start.distanceTo(touch.location) < kDragThreshold)
        return;
    // The first step counts from where the touch began, so the way to the threshold is not lost.
    const Vec2 from = std::exchange(mDragging, true) ? touch.previous : touch.start;

    Vec2 step = toLocal(touch.location) - toLocal(from);
    if (mDirection == Direction::Vertical)
        step.x = 0;
    if (mDirection == Direction::Horizontal)
        step.y = 0;
    mDraggedThisFrame += step;

    // The grip is undone first, so that the content follows the same path out and back.
    const Vec2 rest = restingOffset(offset());
    // At 10 beyond an end at 0, undoing gives 20; a step of 4 makes it 24, shown as 12. Without
    // undoing, 14 would be halved to 7 and the content would slip back.
    const Vec2 wanted = rest + (offset() - rest) / kOverscrollGrip + step;
    const Vec2 inside = restingOffset(wanted);
    moveContainer(mBounces ? inside + (wanted - inside) * kOverscrollGrip : inside);
}

void ScrollView::onTouchEnded(const Touch&)
{
    letGo();
}

void ScrollView::letGo()
{
    mHeld = false;
    // A touch without a drag may have caught the content on its way back, which must then be
    // resumed.
    if (mDragging || offset() != restingOffset(offset()))
        startUpdate();
    else
        stopUpdate();
}

void ScrollView::update(float seconds)
{
    if (mHeld) {
        // Averaged with the speed so far, which halves in each frame without movement: a finger
        // that rests before release leaves little to coast on.
        if (seconds > 0)
            mVelocity = (mVelocity + std::exchange(mDraggedThisFrame, {}) / seconds) / 2;
        return;
    }

    if (const Vec2 rest = restingOffset(offset()); rest != offset()) {
        // Also stops these updates, through `setOffset`, so the glide runs alone.
        scrollTo(rest, kSpringBackSeconds);
    } else if (mVelocity.length() < kStandstillSpeed) {
        stopUpdate();
    } else {
        const Vec2 next = offset() + mVelocity * seconds;
        moveContainer(mBounces ? next : restingOffset(next));
        // The power makes the decay independent of the frame rate: two half seconds slow the
        // content as much as one whole.
        mVelocity = mVelocity * std::pow(kCoastingDecay, seconds);
    }
}

} // namespace engine
