// The action value, the base of stepped actions, and the way down a running tree.
#include "engine/Action.h"

#include "actions/ActionPages.h"

#include <utility>

namespace engine {

void IntervalAction::start(ActionContext& context)
{
    mDone = false;
    onStart(context.target);
}

void IntervalAction::advance(ActionContext& context, double time, bool last)
{
    if (mDone)
        return;
    mDone = last || duration() == 0;
    onStep(context.target, mDone ? 1.0f : float(time / duration()));
    if (mDone)
        onFinish(context.target);
}

void IntervalAction::findPath(ActionPath& path)
{
    if (!mDone && duration() > 0)
        path.part = this;
}

void ActionPath::descend(double start, ActionState& state)
{
    if (depth == kDepth)
        return;
    begin[depth] = start;
    length[depth] = state.duration();
    ++depth;
    state.findPath(*this);
}

// The same subtractions and comparisons as the composed actions make, so that the part sees the very same time.
bool ActionPath::leads(double& time) const
{
    if (!part)
        return false;
    for (size_t level = 0; level < depth; ++level) {
        time -= begin[level];
        if (time >= length[level])
            return false;
    }
    return true;
}

Action::Action(const Action& other) : mCopy(other.mCopy)
{
    mState = mCopy(*other.mState, mPlaced);
}

Action::Action(Action&& other) noexcept
    : mState(std::exchange(other.mState, nullptr)), mCopy(other.mCopy), mPlaced(other.mPlaced)
{}

Action& Action::operator=(Action other) noexcept
{
    std::swap(mState, other.mState);
    std::swap(mCopy, other.mCopy);
    std::swap(mPlaced, other.mPlaced);
    return *this;
}

Action::~Action()
{
    if (!mState)
        return;
    if (mPlaced)
        mState->~ActionState();
    else
        delete mState;
}

void* Action::place(size_t size, size_t alignment)
{
    return ActionPages::place(size, alignment);
}

} // namespace engine
