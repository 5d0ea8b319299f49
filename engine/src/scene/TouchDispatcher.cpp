/*
 * A press gathers the listeners under the roots into one flat list, front to back, and offers
 * itself to each until one that swallows has claimed it. Those that claimed it are kept, and
 * moves, the release and a cancel go to them alone. Nodes and listeners are held weakly and
 * checked again just before each call, since a callback may remove others.
 */
#include "scene/TouchDispatcher.h"

#include "engine/Diagnostics.h"

namespace engine {

// The drawing order of `drawSubtree` backwards: children from z 0 up, last one first, then the
// node itself, then those below 0. It relies on the children being sorted by z.
void TouchDispatcher::collect(Node& node, std::vector<Hearer>& hearers)
{
    auto child = node.mChildren.rbegin();
    for (; child != node.mChildren.rend() && (*child)->zOrder() >= 0; ++child)
        collect(**child, hearers);
    for (const auto& listener : node.mListeners)
        hearers.push_back({&node, listener});
    for (; child != node.mChildren.rend(); ++child)
        collect(**child, hearers);
}

void TouchDispatcher::press(Vec2 location, std::initializer_list<Node*> roots)
{
    // Claimants of a touch still held hear that it is cancelled before the new one starts.
    cancel();
    mTouch = {location, location, location};

    std::vector<Hearer> hearers;
    for (Node* root : roots) {
        if (root)
            collect(*root, hearers);
    }

    for (const Hearer& hearer : hearers) {
        const auto listener = hearer.listener.lock();
        if (!listener || !listener->began || !hearer.node || !hearer.node->isActive() ||
            hearer.node->isClippedAt(location))
            continue;

        bool claimed = false;
        contain([&] { claimed = listener->began(mTouch); });
        if (!claimed)
            continue;
        mClaimants.push_back(hearer);
        if (listener->swallows)
            return;
    }
}

void TouchDispatcher::drag(Vec2 location)
{
    moveTo(location);
    tell(mClaimants, &TouchListener::moved);
}

void TouchDispatcher::release(Vec2 location)
{
    moveTo(location);
    // Emptied before the callbacks run, so that one which cancels or presses anew does not reach
    // the old claimants twice.
    tell(std::exchange(mClaimants, {}), &TouchListener::ended);
}

void TouchDispatcher::cancel()
{
    tell(std::exchange(mClaimants, {}), &TouchListener::cancelled);
}

void TouchDispatcher::moveTo(Vec2 location)
{
    mTouch.previous = std::exchange(mTouch.location, location);
}

// The list comes by value, as a callback may change `mClaimants` during the walk.
void TouchDispatcher::tell(std::vector<Hearer> hearers, Handler handler) const
{
    for (const Hearer& hearer : hearers) {
        const auto listener = hearer.listener.lock();
        if (!listener || !hearer.node || !hearer.node->isRunning())
            continue;
        // A node that was paused or covered under the finger must still learn that the touch is over.
        const bool held = !hearer.node->isActive();
        if (held && handler == &TouchListener::moved)
            continue;
        if (const auto& callback = *listener.*(held ? &TouchListener::cancelled : handler))
            contain([&] { callback(mTouch); });
    }
}

} // namespace engine
