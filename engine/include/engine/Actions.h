/// The ready-made actions. An animation reads as one expression:
///
///     coin->run(sequence(jumpBy(0.4f, {}, 60, 2), moveTo(0.5f, purse).eased(ease::sineIn()), removeSelf()));
///
/// Durations are seconds. A "to" action reads where it starts from each time it starts; moves that run at once add up.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

/// A cubic curve from wherever the node is.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

Action moveTo(float duration, Vec2 position);
Action moveBy(float duration, Vec2 offset);
Action moveTo3D(float duration, Vec3 position);
Action moveBy3D(float duration, Vec3 offset);
Action jumpTo(float duration, Vec2 position, float height, int jumps);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);
Action bezierTo(float duration, Bezier curve);
Action bezierBy(float duration, Bezier offsets);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float x, float y);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float x, float y);

/// Linear in the angle, with no shortest way: from 0 to 1800 is five turns.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action rotateTo3D(float duration, Vec3 degrees);
Action rotateBy3D(float duration, Vec3 degrees);

Action fadeTo(float duration, uint8_t opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
/// Hides, then shows, `times` over, and ends with the visibility it found.
Action blink(float duration, int times);

/// Calls `step` every frame with the elapsed fraction.
Action tween(float duration, std::function<void(float)> step);
Action delay(float duration);

Action call(std::function<void()> callback);
/// For an action that runs on several nodes and has to know which.
Action callWithNode(std::function<void(Node&)> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action toggleVisibility();
/// Calls that follow it directly in a sequence still run.
Action removeSelf();

/// One after the other.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> members);
Action repeat(Action action, unsigned times);
Action forever(Action action);

namespace detail {
template <typename... Actions>
std::vector<Action> listOf(Actions&&... actions)
{
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::forward<Actions>(actions)), ...);
    return list;
}
} // namespace detail

template <std::convertible_to<Action>... Actions>
Action sequence(Actions&&... steps)
{
    return sequence(detail::listOf(std::forward<Actions>(steps)...));
}

template <std::convertible_to<Action>... Actions>
Action spawn(Actions&&... members)
{
    return spawn(detail::listOf(std::forward<Actions>(members)...));
}

} // namespace engine
