// A node's place in the tree, its way in and out of the running scene, and its timers, actions and listeners.
#include "engine/Node.h"

#include "engine/Diagnostics.h"
#include "engine/Stage.h"
#include "scene/Agenda.h"
#include "scene/NodeMemory.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Shares the agenda with named timers, so `cancelAllTimers` ends the update too.
constexpr std::string_view kUpdateTimer = "<update>";

} // namespace

Node::Node() = default;

void* Node::operator new(size_t size)
{
    return NodeMemory::allocate(size);
}

void Node::operator delete(void* memory, size_t size) noexcept
{
    NodeMemory::release(memory, size);
}

// The child list is emptied first, and each child loses its parent before its exit hooks run, so a
// hook that removes the child finds no parent and cannot release it twice. A child that someone
// else still holds survives, with its timers and actions stopped.
Node::~Node()
{
    // A parent is left only when a constructor that had already added its node threw.
    if (mParent)
        std::erase(mParent->mChildren, this);
    mAgenda.reset();
    mListeners.clear();
    for (Node* child : std::exchange(mChildren, {})) {
        child->mParent = nullptr;
        child->leave();
        child->cancelSubtree();
        child->release();
    }
}

// Takes a reference, which `detach` or the destructor gives back. The cover is passed on before
// the child enters. Under a parent that is still Entering, the child only enters here, and the
// parent's `finishEntering` runs its hooks later.
void Node::attach(Node* child)
{
    if (!child || child->mParent)
        throw std::logic_error("a child must exist and have no parent yet");

    child->retain();
    child->mParent = this;
    child->setCovered(mCovered);
    insertInOrder(child);
    if (mPresence == Presence::Entering || mPresence == Presence::Entered)
        child->enter();
    if (mPresence == Presence::Entered)
        child->finishEntering();
}

// Needs a sorted list and goes behind equals: 0 put into 0, 0, 5 lands at index 2.
void Node::insertInOrder(Node* child)
{
    mChildren.insert(std::ranges::upper_bound(mChildren, child->mZOrder, {}, &Node::mZOrder), child);
}

// Unlike `detach` alone, this also ends the timers and actions of the subtree. A node without a
// parent keeps them.
void Node::removeFromParent()
{
    if (!mParent)
        return;
    detach();
    cancelSubtree();
}

void Node::detach()
{
    if (!mParent)
        return;
    // Must come before the release below, which may give back the last reference while callers are
    // still using the node.
    keepUntilFrameEnd();
    // The parent is still set here, so exit hooks can reach it.
    leave();
    // An exit hook may have removed the node already.
    if (Node* parent = std::exchange(mParent, nullptr)) {
        std::erase(parent->mChildren, this);
        release();
    }
}

void Node::removeAllChildren()
{
    // An exit hook of one child may remove or move a later one, hence the look at its parent.
    for (Node* child : children()) {
        if (child->mParent == this)
            child->removeFromParent();
    }
}

// Looks at direct children only; among equal names the first in drawing order wins.
Node* Node::childNamed(std::string_view name) const
{
    const auto found = std::ranges::find(mChildren, name, &Node::mName);
    return found == mChildren.end() ? nullptr : *found;
}

Node* Node::childTagged(int tag) const
{
    const auto found = std::ranges::find(mChildren, tag, &Node::mTag);
    return found == mChildren.end() ? nullptr : *found;
}

void Node::setZOrder(int zOrder)
{
    // An unchanged order keeps the node's place among its equals. A changed one puts it behind
    // them: with A at 0 and B and C at 1, setting A to 1 gives B, C, A.
    if (zOrder == mZOrder)
        return;
    mZOrder = zOrder;
    if (mParent) {
        std::erase(mParent->mChildren, this);
        mParent->insertInOrder(this);
    }
}

// Marks the whole subtree before any `onEnterFinished` runs.
void Node::enter()
{
    mPresence = Presence::Entering;
    activityChanged();
    for (Node* child : mChildren)
        child->enter();
}

// Hooks may add and remove anything, hence the copies of the child list and the second looks at the presence.
void Node::finishEntering()
{
    // An earlier hook may have removed this node, or `attach` may have finished it already.
    if (mPresence != Presence::Entering)
        return;
    // Set before the children are visited, so that `attach` finishes a child which a hook adds
    // from here on. Children's hooks run before their parent's.
    mPresence = Presence::Entered;
    for (Node* child : children())
        child->finishEntering();
    if (mPresence == Presence::Entered)
        contain([this] { onEnterFinished(); });
}

// Children leave before their parent. While this node is Leaving, a second call returns at once
// and a newly attached child does not enter.
void Node::leave()
{
    if (mPresence == Presence::Outside || mPresence == Presence::Leaving)
        return;
    mPresence = Presence::Leaving;
    for (Node* child : children())
        child->leave();
    contain([this] { onExitStarted(); });
    mPresence = Presence::Outside;
    activityChanged();
}

void Node::cancelSubtree()
{
    cancelAllTimers();
    stopAllActions();
    // Destroying a closure can run any code and change the list, so the size is read anew each
    // time.
    for (size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->cancelSubtree();
}

void Node::setCovered(bool covered)
{
    // Since `attach` hands the flag down, an unchanged flag here means that the subtree has it
    // too.
    if (covered == mCovered)
        return;
    mCovered = covered;
    activityChanged();
    for (Node* child : mChildren)
        child->setCovered(covered);
}

void Node::setPaused(bool paused)
{
    mPaused = paused;
    activityChanged();
}

// Without an agenda there is nothing to tell: a new one reads `isActive` as it is made.
void Node::activityChanged()
{
    if (mAgenda)
        mAgenda->setActive(isActive());
}

Agenda& Node::agenda()
{
    if (!mAgenda)
        mAgenda = std::make_unique<Agenda>(*this);
    return *mAgenda;
}

// Replaces a timer of the same name.
void Node::schedule(std::string_view name, Timing timing, TimerCallback callback)
{
    agenda().schedule(name, timing, std::move(callback));
}

void Node::schedule(std::string_view name, float interval, TimerCallback callback)
{
    schedule(name, Timing{.interval = interval}, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, TimerCallback callback)
{
    // With no repeats left, `Agenda::step` marks the timer as ended just before its first run.
    schedule(name, Timing{.repeats = 0, .delay = delay}, std::move(callback));
}

bool Node::isScheduled(std::string_view name) const
{
    return mAgenda && mAgenda->isScheduled(name);
}

void Node::cancelTimer(std::string_view name)
{
    if (mAgenda)
        mAgenda->cancelTimer(name);
}

void Node::cancelAllTimers()
{
    if (mAgenda)
        mAgenda->cancelAllTimers();
}

void Node::startUpdate()
{
    // A second start keeps the running timer and the time it has gathered, where scheduling again
    // would replace it.
    if (!isScheduled(kUpdateTimer))
        schedule(kUpdateTimer, Timing{}, [this](float seconds) { update(seconds); });
}

void Node::stopUpdate()
{
    cancelTimer(kUpdateTimer);
}

ActionId Node::run(Action action)
{
    return agenda().run(std::move(action));
}

void Node::stopAction(ActionId id)
{
    if (mAgenda)
        mAgenda->stopAction(id);
}

void Node::stopAllActions()
{
    if (mAgenda)
        mAgenda->stopAllActions();
}

void Node::setActionSpeed(ActionId id, float speed)
{
    if (mAgenda)
        mAgenda->setActionSpeed(id, speed);
}

size_t Node::actionCount() const
{
    return mAgenda ? mAgenda->actionCount() : 0;
}

TouchListener* Node::addTouchListener(TouchListener listener)
{
    // Each listener has its own allocation, so the returned pointer stays good as the list grows;
    // it is also the key for removal.
    return mListeners.emplace_back(std::make_shared<TouchListener>(std::move(listener))).get();
}

void Node::removeTouchListener(const TouchListener* listener)
{
    std::erase_if(mListeners, [listener](const auto& held) { return held.get() == listener; });
}

Layer::Layer()
{
    // Read once: a later change of the design size does not resize the layer.
    setSize(stage().designSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

} // namespace engine
