/// The element of the scene graph: a place, a look, children, and its own timers, actions and touch listeners.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Timer.h"
#include "engine/Touch.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Agenda;
class Renderer;

using Transform = glm::mat4;

/// One bit for each camera that draws a node.
using CameraMask = uint16_t;
inline constexpr CameraMask kDefaultCamera = 1;
inline constexpr CameraMask kStageCamera = 2;

/// Made with plain `new` and owned by its parent. Timers, actions and listeners may be set up at any time, and work
/// while the node is in the running scene, hidden or not. A removed node lives to the end of the frame, so any
/// callback may remove any node, its own included.
class Node : public RefCounted {
public:
    Node();

    /// Nodes of one size made one after another lie one after another: see `NodeMemory`.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size) noexcept;

    // Tree

    /// Returns the child: `mTitle = addChild(new Label(text, 30));`. Children draw by z, then in order of adding;
    /// those below 0 draw behind this node.
    template <typename T>
    T* addChild(T* child)
    {
        attach(child);
        return child;
    }
    template <typename T>
    T* addChild(T* child, int zOrder)
    {
        child->setZOrder(zOrder);
        return addChild(child);
    }

    /// Cancels the timers and actions of the whole subtree. Harmless without a parent.
    void removeFromParent();
    /// Leaves the parent but keeps timers and actions, which go on once the node is added again.
    void detach();
    void removeAllChildren();

    Node* parent() const { return mParent; }
    /// A copy, in drawing order: the loop over it may add and remove.
    std::vector<Node*> children() const { return mChildren; }
    size_t childCount() const { return mChildren.size(); }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    bool isRunning() const { return mPresence != Presence::Outside; }

    int zOrder() const { return mZOrder; }
    void setZOrder(int zOrder);
    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    // Place

    /// Where the anchor lies, from the parent's bottom-left corner.
    Vec2 position() const { return {mPosition.x, mPosition.y}; }
    void setPosition(Vec2 position) { setPosition3D({position.x, position.y, mPosition.z}); }
    void setX(float x) { setPosition({x, mPosition.y}); }
    void setY(float y) { setPosition({mPosition.x, y}); }
    /// Toward the viewer.
    float depth() const { return mPosition.z; }
    void setDepth(float depth) { setPosition3D({mPosition.x, mPosition.y, depth}); }
    Vec3 position3D() const { return mPosition; }
    void setPosition3D(Vec3 position) { reshape(mPosition, position); }

    /// The point, in fractions of the size, about which the node scales and turns.
    Vec2 anchor() const { return mAnchor; }
    void setAnchor(Vec2 anchor) { reshape(mAnchor, anchor); }
    /// Makes the position that of the bottom-left corner; scale and rotation still go by the anchor.
    void setPlacedByCorner(bool byCorner) { reshape(mPlacedByCorner, byCorner); }
    Size size() const { return mSize; }
    void setSize(Size size) { reshape(mSize, size); }

    float scaleX() const { return mScale.x; }
    float scaleY() const { return mScale.y; }
    Vec3 scale3D() const { return mScale; }
    void setScale(float scale) { setScale3D({scale, scale, scale}); }
    void setScale(float x, float y) { setScale3D({x, y, mScale.z}); }
    void setScaleX(float x) { setScale(x, mScale.y); }
    void setScaleY(float y) { setScale(mScale.x, y); }
    void setScale3D(Vec3 scale) { reshape(mScale, scale); }

    /// Degrees clockwise. Angles read back as they were set, beyond 360 too.
    float rotation() const { return mRotation.z; }
    void setRotation(float degrees) { setRotation3D({mRotation.x, mRotation.y, degrees}); }
    /// Degrees, applied about X, then Y (both right-handed), then Z (the plain rotation).
    Vec3 rotation3D() const { return mRotation; }
    void setRotation3D(Vec3 degrees) { reshape(mRotation, degrees); }
    float rotationY() const { return mRotation.y; }
    void setRotationY(float degrees) { setRotation3D({mRotation.x, degrees, mRotation.z}); }

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    /// Under a scale of 0 no point maps back, and the result lies in no rectangle.
    Vec2 toLocal(Vec2 world) const;
    /// The upright box around the node, in its parent's space.
    Rect boundingBox() const;
    Rect worldBox() const;
    /// Whether a point of the screen is on the node's rectangle and not cut off by an ancestor.
    bool isHitBy(Vec2 world) const;

    // Look

    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;

    uint8_t opacity() const { return mColor.a; }
    void setOpacity(uint8_t opacity) { mColor.a = opacity; }
    /// The tint. Setting it leaves the opacity alone.
    Color color() const { return mColor; }
    void setColor(Color color) { mColor = {color.r, color.g, color.b, mColor.a}; }
    void setCascadeOpacity(bool cascade) { mCascadesOpacity = cascade; }
    void setCascadeColor(bool cascade) { mCascadesColor = cascade; }
    /// Tint and opacity as drawn, with what cascades from the ancestors.
    Color shownColor() const
    {
        return mParent && (mParent->mCascadesColor || mParent->mCascadesOpacity) ? cascadedColor() : mColor;
    }

    /// Draws this node, not its children, in shades of grey.
    void setGrey(bool grey) { mGrey = grey; }
    bool isGrey() const { return mGrey; }

    /// Promises that, while the node is shown at full opacity, what its subtree draws covers the box (in the node's
    /// own space) with opaque colour, so that the models behind it need not be drawn. `std::nullopt` withdraws it.
    void setOpaqueBox(std::optional<Rect> box) { mOpaqueBox = box; }
    const std::optional<Rect>& opaqueBox() const { return mOpaqueBox; }

    CameraMask cameraMask() const { return mCameraMask; }
    /// Also sets it on the descendants present now.
    void setCameraMask(CameraMask mask);

    // Time

    /// Names are per node; scheduling a live name replaces and restarts it.
    void schedule(std::string_view name, Timing timing, TimerCallback callback);
    void schedule(std::string_view name, float interval, TimerCallback callback);
    /// Never runs inside the call: a delay of 0 is the next frame.
    void scheduleOnce(std::string_view name, float delay, TimerCallback callback);
    bool isScheduled(std::string_view name) const;
    void cancelTimer(std::string_view name);
    /// Also stops `update`. The children keep theirs.
    void cancelAllTimers();
    /// Has `update` called every frame.
    void startUpdate();
    void stopUpdate();

    /// The action begins on the next frame, beside those that already run.
    ActionId run(Action action);
    /// Stopping leaves the node as the action last set it. An id that has ended is ignored.
    void stopAction(ActionId id);
    void stopAllActions();
    void setActionSpeed(ActionId id, float speed);
    size_t actionCount() const;

    /// Holds this node's timers, actions and listeners, but not its children's.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isActive() const { return isRunning() && !mPaused && !mCovered; }

    // Touch

    /// Listeners are asked in the reverse of drawing order. The result is valid until it is removed or the node dies.
    TouchListener* addTouchListener(TouchListener listener);
    void removeTouchListener(const TouchListener* listener);
    void removeAllTouchListeners() { mListeners.clear(); }

    // Drawing

    /// Draws the subtree. Runs every frame, after actions and timers.
    virtual void visit(Renderer& renderer, const Transform& parentTransform);

protected:
    ~Node() override;

    /// Every `addChild` comes through here. Throws if the child has a parent.
    virtual void attach(Node* child);
    /// The node and its children are in the running scene, and any fade between scenes is over.
    virtual void onEnterFinished() {}
    /// The node, or an ancestor, is about to leave the running scene.
    virtual void onExitStarted() {}
    virtual void update(float /*seconds*/) {}
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}
    /// Whether descendants are cut off at that point of the screen, and so take no touches there.
    virtual bool clips(Vec2 /*world*/) const { return false; }

    /// The first half of `visit`: `parentTransform` times the node's own. Kept from the last visit while the node's
    /// place and its parent's stay as they were, so that a still subtree costs no products, and children that are
    /// visited with the result know it as their parent's. A stencil's pass, which may visit an ancestor of its clip
    /// while that ancestor's children still draw with what it kept, neither reads nor changes what is kept.
    const Transform& drawnTransform(Renderer& renderer, const Transform& parentTransform);
    /// The second half of `visit`: the children behind, the node itself, the children in front.
    void drawSubtree(Renderer& renderer, const Transform& transform);

private:
    friend class RunningActions;
    friend class Stage;
    friend class TouchDispatcher;

    enum class Presence : uint8_t { Outside, Entering, Entered, Leaving };

    template <typename T>
    void reshape(T& property, T value)
    {
        property = value;
        mDrawnStale = true;
    }

    /// `parent` times the local transform, for a node turned about z alone and at depth 0 under a parent that keeps to
    /// the screen's plane.
    Transform flatDrawnTransform(const Transform& parent) const;
    /// `shownColor` under a parent that passes its own on.
    Color cascadedColor() const;
    Agenda& agenda();
    bool isClippedAt(Vec2 world) const;
    void insertInOrder(Node* child);
    void enter();
    void finishEntering();
    void leave();
    void cancelSubtree();
    void setCovered(bool covered);
    void setPaused(bool paused);
    /// Lets the agenda know, which keeps beside each run whether it steps.
    void activityChanged();

    // The members lie in the order that a frame reads them, so that each of its passes reads as few cache lines of a
    // node as it can: the tree first, then one line of all that actions change, then the drawn transform.
    Node* mParent = nullptr;
    std::vector<Node*> mChildren;

    Vec3 mPosition;
    Vec3 mScale{1, 1, 1};
    Vec3 mRotation;
    Vec2 mAnchor;
    Size mSize;
    int mZOrder = 0;
    Color mColor;
    /// To be made again at the next visit: the place changed, or it was made from another transform than the parent's.
    bool mDrawnStale = true;
    bool mPlacedByCorner = false;
    bool mVisible = true;
    bool mGrey = false;

    /// What the last visit drew the node with, and the stamp that it got when it last changed: stamps tell each
    /// change from all others, of any node, and 0 is the identity that it starts as.
    Transform mDrawnTransform{1.0f};
    uint64_t mDrawnStamp = 0;
    /// The stamp of the parent's drawn transform that it was made from.
    uint64_t mDrawnFromStamp = 0;
    /// The drawn transform keeps to the screen's plane: no more than turned about z, and at depth 0.
    bool mDrawnFlat = false;
    bool mCascadesOpacity = false;
    bool mCascadesColor = false;
    CameraMask mCameraMask = kDefaultCamera;
    std::optional<Rect> mOpaqueBox;

    Presence mPresence = Presence::Outside;
    bool mPaused = false;
    bool mCovered = false;
    std::unique_ptr<Agenda> mAgenda;
    std::vector<std::shared_ptr<TouchListener>> mListeners;
    std::string mName;
    int mTag = -1;
};

/// A design-sized node that is placed by its corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen; see `Stage`.
class Scene : public Layer {};

} // namespace engine
