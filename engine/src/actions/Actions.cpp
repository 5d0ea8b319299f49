// The actions that change one property of a node.
#include "engine/Actions.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Exactly `to` at t = 1.
template <typename T>
T mix(T from, T to, float t)
{
    // The sum alone can miss the target by rounding: from 1e8 to 1, the difference rounds to -1e8
    // and the sum would end at 0.
    return t == 1 ? to : from + (to - from) * t;
}

Vec3 flat(Vec2 point, float depth = 0)
{
    return {point.x, point.y, depth};
}

// Reads nothing from the node at the start. With a duration of 0, the base class makes one step
// per start, at t = 1, and the calls further down rely on that.
template <typename Step>
class Stepper : public IntervalAction {
public:
    Stepper(float duration, Step step) : IntervalAction(duration), mStep(std::move(step)) {}

private:
    void onStep(Node& target, float t) override { mStep(target, t); }

    Step mStep;
};

/// Reads a value from the node at the start, and gives it to every step.
template <typename Read, typename Step>
class Change : public IntervalAction {
public:
    Change(float duration, Read read, Step step) : IntervalAction(duration), mRead(read), mStep(step) {}

private:
    // Runs again at each start, so a repeated change goes on from where the node is by then: two
    // passes of a 90 degree turn from 0 read 0 and then 90.
    void onStart(Node& target) override { mFrom = std::invoke(mRead, target); }
    void onStep(Node& target, float t) override { mStep(target, mFrom, t); }

    Read mRead;
    Step mStep;
    std::invoke_result_t<Read, Node&> mFrom{};
};

/// Follows `path(start, t)`, shifted by whatever else has moved the node meanwhile.
template <typename Path>
class Move : public IntervalAction {
public:
    Move(float duration, Path path) : IntervalAction(duration), mPath(path) {}

private:
    void onStart(Node& target) override
    {
        mStart = mLastSet = target.position3D();
        mShift = {};
    }

    void onStep(Node& target, float t) override
    {
        // Where the node is, less where this move last put it, is what others have added since. If
        // this move set x to 50 and another then added 5, the shift grows by 5, and a next path
        // point of 60 is set as 65. So two moves can run on one node and add up.
        mShift = mShift + (target.position3D() - mLastSet);
        // The remembered value includes the shift, or the next step would count it a second time.
        mLastSet = mPath(mStart, t) + mShift;
        target.setPosition3D(mLastSet);
    }

    Path mPath;
    Vec3 mStart;
    Vec3 mShift;
    Vec3 mLastSet;
};

// A jump is a parabola: 4 * phase * (1 - phase) is 0 at both ends and 1 in the middle. With two
// jumps, t = 0.25 gives phase 0.5 and the full height, while t = 0.5 and t = 1 give phase 0, back
// on the ground.
Vec3 hop(float t, float height, int jumps)
{
    const float phase = std::fmod(t * float(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase), 0};
}

Vec2 along(Vec2 start, const Bezier& curve, float t)
{
    // The four weights add up to 1; at t = 1, `s` is 0 and just `curve.end` is left.
    const float s = 1 - t;
    return start * (s * s * s) + curve.control1 * (3 * s * s * t) + curve.control2 * (3 * s * t * t) +
           curve.end * (t * t * t);
}

} // namespace

Action moveTo(float duration, Vec2 position)
{
    return Move(duration, [=](Vec3 start, float t) { return mix(start, flat(position, start.z), t); });
}

Action moveBy(float duration, Vec2 offset)
{
    return moveBy3D(duration, flat(offset));
}

Action moveTo3D(float duration, Vec3 position)
{
    return Move(duration, [=](Vec3 start, float t) { return mix(start, position, t); });
}

Action moveBy3D(float duration, Vec3 offset)
{
    return Move(duration, [=](Vec3 start, float t) { return start + offset * t; });
}

Action jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return Move(duration,
                [=](Vec3 start, float t) { return mix(start, flat(position, start.z), t) + hop(t, height, jumps); });
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    return Move(duration, [=](Vec3 start, float t) { return start + flat(offset * t) + hop(t, height, jumps); });
}

Action bezierTo(float duration, Bezier curve)
{
    return Move(duration, [=](Vec3 start, float t) { return flat(along({start.x, start.y}, curve, t), start.z); });
}

Action bezierBy(float duration, Bezier offsets)
{
    // The curve begins at zero here, so its points are offsets from the start, where `bezierTo`
    // takes them as positions.
    return Move(duration, [=](Vec3 start, float t) { return start + flat(along({}, offsets, t)); });
}

Action scaleTo(float duration, float scale)
{
    return Change(duration, &Node::scale3D, [=](Node& node, Vec3 from, float t) {
        node.setScale3D(mix(from, Vec3{scale, scale, scale}, t));
    });
}

Action scaleTo(float duration, float x, float y)
{
    return Change(duration, &Node::scale3D,
                  [=](Node& node, Vec3 from, float t) { node.setScale(mix(from.x, x, t), mix(from.y, y, t)); });
}

Action scaleBy(float duration, float factor)
{
    // Blends the factor, not the scale: a factor of 3 at t = 0.5 doubles whatever scale was read
    // at the start.
    return Change(duration, &Node::scale3D,
                  [=](Node& node, Vec3 from, float t) { node.setScale3D(from * mix(1.0f, factor, t)); });
}

Action scaleBy(float duration, float x, float y)
{
    return Change(duration, &Node::scale3D, [=](Node& node, Vec3 from, float t) {
        node.setScale(from.x * mix(1.0f, x, t), from.y * mix(1.0f, y, t));
    });
}

Action rotateTo(float duration, float degrees)
{
    // Blends the plain numbers, without looking for the shorter way round: from 350 to 10 turns
    // back through 180.
    return Change(duration, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(mix(from, degrees, t)); });
}

Action rotateBy(float duration, float degrees)
{
    return Change(duration, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action rotateTo3D(float duration, Vec3 degrees)
{
    return Change(duration, &Node::rotation3D,
                  [=](Node& node, Vec3 from, float t) { node.setRotation3D(mix(from, degrees, t)); });
}

Action rotateBy3D(float duration, Vec3 degrees)
{
    return Change(duration, &Node::rotation3D,
                  [=](Node& node, Vec3 from, float t) { node.setRotation3D(from + degrees * t); });
}

Action fadeTo(float duration, uint8_t opacity)
{
    // An easing can push t past 1: from 0 to 255 at t = 1.1 gives 280.5, and converting a float
    // beyond the range of `uint8_t` is undefined, so the clamp comes first.
    return Change(duration, &Node::opacity, [=](Node& node, float from, float t) {
        node.setOpacity(uint8_t(std::clamp(mix(from, float(opacity), t), 0.0f, 255.0f)));
    });
}

Action fadeIn(float duration)
{
    return fadeTo(duration, 255);
}

Action fadeOut(float duration)
{
    return fadeTo(duration, 0);
}

Action blink(float duration, int times)
{
    // Hidden for the first half of each blink and shown for the second; the last step restores the
    // visibility read at the start, so a hidden node ends hidden.
    return Change(duration, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        node.setVisible(t == 1 ? wasVisible : std::fmod(t * float(times), 1.0f) > 0.5f);
    });
}

Action tween(float duration, std::function<void(float)> step)
{
    return Stepper(duration, [step = std::move(step)](Node&, float t) { step(t); });
}

Action delay(float duration)
{
    return Stepper(duration, [](Node&, float) {});
}

Action call(std::function<void()> callback)
{
    return Stepper(0, [callback = std::move(callback)](Node&, float) {
        if (callback)
            callback();
    });
}

Action callWithNode(std::function<void(Node&)> callback)
{
    return Stepper(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

Action place(Vec2 position)
{
    return callWithNode([=](Node& node) { node.setPosition(position); });
}

Action show()
{
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action toggleVisibility()
{
    return callWithNode([](Node& node) { node.setVisible(!node.isVisible()); });
}

Action removeSelf()
{
    return callWithNode(&Node::removeFromParent);
}

} // namespace engine
