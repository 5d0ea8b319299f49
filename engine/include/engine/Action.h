/// Actions: changes to a node over time. The ready-made ones are in Actions.h.
#pragma once

#include "engine/Easing.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace engine {

class Node;

/// Names one run of an action on a node.
enum class ActionId : uint64_t { None };

struct ActionContext {
    Node& target;
    /// Set when the run is stopped, perhaps by one of its own calls.
    bool cancelled = false;
};

class ActionState;

/// The way down a running tree to the one part that it is stepping, while a step of the tree would only pass its
/// time on to that part, less where the part began at each level. A run then steps the part directly, as the tree
/// would, until the time leaves the part.
struct ActionPath {
    static constexpr size_t kDepth = 3;

    /// Null where there is no such part: several run at once, a clock is warped, or the way is too deep.
    ActionState* part = nullptr;
    size_t depth = 0;
    /// At each level, where the next level began, and how long it lasts.
    double begin[kDepth] = {};
    double length[kDepth] = {};

    /// Goes one level down, to a part that began at `start`.
    void descend(double start, ActionState& state);
    /// Takes `time` to the part's own, unless it leaves a level, where the whole tree has to be stepped.
    bool leads(double& time) const;
};

/// What an action does and how far it has come. New kinds of action derive from `IntervalAction`.
class ActionState {
public:
    explicit ActionState(double duration) : mDuration(duration > 0 ? duration : 0) {}
    virtual ~ActionState() = default;

    double duration() const { return mDuration; }

    /// Called again for every pass of a repeat.
    virtual void start(ActionContext& context) = 0;
    /// `time` is seconds since the start; an easing may take it a little outside the duration.
    virtual void advance(ActionContext& context, double time, bool last) = 0;
    /// After a step: an action that now only passes its time on to one part sets the way to it. Without one, a
    /// run steps the whole tree.
    virtual void findPath(ActionPath& /*path*/) {}

private:
    double mDuration;
};

/// The base of an action that is stepped with the elapsed fraction of its duration. A derived class must be
/// copyable; a value of it converts to `Action`.
class IntervalAction : public ActionState {
public:
    using ActionState::ActionState;

    void start(ActionContext& context) final;
    void advance(ActionContext& context, double time, bool last) final;
    void findPath(ActionPath& path) final;

protected:
    virtual void onStart(Node& /*target*/) {}
    /// The last step has exactly t = 1.
    virtual void onStep(Node& target, float t) = 0;
    /// After the last step. Not called when the action is stopped early.
    virtual void onFinish(Node& /*target*/) {}

    /// Already true during the last step.
    bool isDone() const { return mDone; }

private:
    bool mDone = false;
};

/// A plain value: keep it, copy it, and run it on any number of nodes.
class Action {
public:
    template <std::derived_from<ActionState> State>
    Action(State state) : mCopy(&copyOf<State>)
    {
        mState = make<State>(std::move(state), mPlaced);
    }
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// Seconds; infinite for an endless action.
    double duration() const { return mState->duration(); }

    Action eased(Easing easing) const;
    /// The same in 1 / `speed` of the time. `Node::setActionSpeed` changes the pace of a running action.
    Action atSpeed(float speed) const;

    ActionState& state() { return *mState; }

private:
    /// A running action's states lie together on pages kept for running actions (see `Node::run`); the states of
    /// the values that are built and passed around lie on the heap.
    template <typename State, typename Source>
    static ActionState* make(Source&& source, bool& placed)
    {
        void* room = place(sizeof(State), alignof(State));
        placed = room != nullptr;
        return placed ? new (room) State(std::forward<Source>(source)) : new State(std::forward<Source>(source));
    }

    template <typename State>
    static ActionState* copyOf(const ActionState& state, bool& placed)
    {
        return make<State>(static_cast<const State&>(state), placed);
    }

    /// Null where the state goes on the heap.
    static void* place(size_t size, size_t alignment);

    ActionState* mState = nullptr;
    ActionState* (*mCopy)(const ActionState&, bool& placed);
    bool mPlaced = false;
};

} // namespace engine
