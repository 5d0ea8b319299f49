/// A window onto content that is larger than it, moved by dragging.
#pragma once

#include "engine/Shapes.h"

namespace engine {

/// Placed by its lower-left corner. Its size is the window's; what scrolls goes into `container()`.
class ScrollView : public Viewport {
public:
    enum class Direction { Horizontal, Vertical, Both };

    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);

    Node* container() const { return mContainer; }
    /// Makes the node the content, at offset (0, 0); its size is the content size.
    void setContainer(Node* container);
    Size contentSize() const { return mContainer->size(); }
    void setContentSize(Size size) { mContainer->setSize(size); }

    /// The container's position: y 0 shows the bottom of the content, `topOffset().y` its top.
    Vec2 offset() const { return mContainer->position(); }
    Vec2 topOffset() const { return {0, size().height - contentSize().height}; }
    /// Stands as given, also beyond the content's ends, until the player drags.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);

    Direction direction() const { return mDirection; }
    void setDirection(Direction direction) { mDirection = direction; }
    /// Whether a drag may go past the ends and spring back. On by default.
    void setBounces(bool bounces) { mBounces = bounces; }
    void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }
    bool isTouchEnabled() const { return mTouchEnabled; }
    /// Called whenever the offset changes.
    void setOnScroll(std::function<void()> callback) { mOnScroll = std::move(callback); }

protected:
    /// Claims, without swallowing, a touch inside the shown window.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    /// Where content shorter than the window comes to rest: at its top, unless overridden.
    virtual bool restsAtBottom() const { return false; }
    void update(float seconds) override;

    /// The current touch has gone far enough to be a drag and not a tap.
    bool isDragging() const { return mDragging; }
    /// The nearest offset that shows nothing beyond the content's ends.
    Vec2 restingOffset(Vec2 offset) const;
    /// Hears every change of the offset before the owner's callback does.
    virtual void onOffsetChanged() {}

private:
    void moveContainer(Vec2 offset);
    void letGo();

    Node* mContainer = nullptr;
    Direction mDirection;
    std::function<void()> mOnScroll;
    ActionId mGlide = ActionId::None;
    Vec2 mVelocity;
    Vec2 mDraggedThisFrame;
    bool mBounces = true;
    bool mTouchEnabled = true;
    bool mHeld = false;
    bool mDragging = false;
};

} // namespace engine
