// The actions that are made of other actions.
#include "engine/Actions.h"

#include "actions/Siblings.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// A stopped run still makes the calls that were due at that very moment, but lets no more time pass.
bool mayGoOn(const ActionContext& context, const Action& action)
{
    return !context.cancelled || action.duration() == 0;
}

/// Takes the action to `time`, and returns whether that was its end.
bool advanceTo(Action& action, ActionContext& context, double time, bool last)
{
    // At its end the action gets its own length as the time, and what is left over is for the
    // caller to hand on. An action of no length ends on its first call with a time of 0 or later.
    last = last || time >= action.duration();
    action.state().advance(context, last ? action.duration() : time, last);
    return last;
}

class Sequence : public ActionState {
public:
    // The base is built before `mSteps`, so the durations are summed while `steps` is still
    // filled.
    explicit Sequence(std::vector<Action> steps)
        : ActionState(std::accumulate(steps.begin(), steps.end(), 0.0,
                                      [](double sum, const Action& step) { return sum + step.duration(); })),
          mSteps(std::move(steps))
    {}

    void start(ActionContext&) override
    {
        mCurrent = 0;
        mCurrentBegin = 0;
        mCurrentStarted = false;
    }

    void advance(ActionContext& context, double time, bool last) override
    {
        // One frame can cross several steps. With steps of 0.1 and 1, a time of 0.25 ends the
        // first and takes the second to 0.15.
        while (mCurrent < mSteps.size() && mayGoOn(context, mSteps[mCurrent])) {
            Action& step = mSteps[mCurrent];
            // A step starts right before its first advance, so that it reads the node as the steps
            // before it left it.
            if (!std::exchange(mCurrentStarted, true))
                step.state().start(context);
            if (!advanceTo(step, context, time - mCurrentBegin, last))
                return;
            mCurrentBegin += step.duration();
            mCurrentStarted = false;
            ++mCurrent;
        }
    }

    void findPath(ActionPath& path) override
    {
        // A path leads straight to the part's `advance`, so a step that still has to be started is
        // left to the loop above.
        if (mCurrent < mSteps.size() && mCurrentStarted)
            path.descend(mCurrentBegin, mSteps[mCurrent].state());
    }

private:
    Siblings<Action> mSteps;
    size_t mCurrent = 0;
    double mCurrentBegin = 0;
    bool mCurrentStarted = false;
};

class Spawn : public ActionState {
public:
    explicit Spawn(std::vector<Action> members)
        : ActionState(members.empty() ? 0 : std::ranges::max_element(members, {}, &Action::duration)->duration()),
          mMembers(membersOf(std::move(members)))
    {}

    void start(ActionContext& context) override
    {
        // Starting them together, before the first advance, lets the members read the node as it
        // was before the spawn moved it.
        for (Member& member : mMembers) {
            member.finished = false;
            member.action.state().start(context);
        }
    }

    void advance(ActionContext& context, double time, bool last) override
    {
        // A finished member gets no more time. If an easing takes a spawn of length 1 to 1.1, a
        // member of length 1 is stepped to 1.1 and can come back, while one of length 0.5 has
        // ended for good.
        for (Member& member : mMembers) {
            if (member.finished || !mayGoOn(context, member.action))
                continue;
            // The longest members follow an easing that overshoots the end and comes back.
            if (!last && member.action.duration() == duration())
                member.action.state().advance(context, time, false);
            else
                member.finished = advanceTo(member.action, context, time, last);
        }
    }

private:
    struct Member {
        Action action;
        bool finished = false;
    };

    static std::vector<Member> membersOf(std::vector<Action> actions)
    {
        std::vector<Member> members;
        members.reserve(actions.size());
        for (Action& action : actions)
            members.push_back({std::move(action)});
        return members;
    }

    Siblings<Member> mMembers;
};

class Repeat : public ActionState {
public:
    // Endless is checked first, since infinity times a length of 0 is not a number. The count is a
    // `double` so that it can be infinite.
    Repeat(Action action, double times)
        : ActionState(times == kForever ? kForever : action.duration() * times), mAction(std::move(action)),
          mTimes(times)
    {}

    void start(ActionContext&) override
    {
        mPass = 0;
        mPassBegin = 0;
        mPassStarted = false;
    }

    void advance(ActionContext& context, double time, bool last) override
    {
        // A stop from inside the action lets no further pass begin, even when the action has no
        // length.
        while (mPass < mTimes && !context.cancelled) {
            if (!std::exchange(mPassStarted, true))
                mAction.state().start(context);
            if (!advanceTo(mAction, context, time - mPassBegin, last))
                return;
            mPassBegin += mAction.duration();
            mPassStarted = false;
            ++mPass;
            // Endless passes of no length would never let the frame end: they get one each.
            if (mTimes == kForever && mAction.duration() == 0)
                return;
        }
    }

    void findPath(ActionPath& path) override
    {
        if (mPass < mTimes && mPassStarted)
            path.descend(mPassBegin, mAction.state());
    }

private:
    Action mAction;
    double mTimes;
    double mPass = 0;
    double mPassBegin = 0;
    bool mPassStarted = false;
};

/// Plays an action on a clock of its own.
template <typename Warp>
class Warped : public ActionState {
public:
    Warped(Action action, double duration, Warp warp) : ActionState(duration), mAction(std::move(action)), mWarp(warp)
    {}

    void start(ActionContext& context) override { mAction.state().start(context); }

    void advance(ActionContext& context, double time, bool last) override
    {
        // `advanceTo` would end the action as soon as an overshooting curve first touched its end.
        // The last call bypasses the warp, so rounding cannot leave the action short.
        mAction.state().advance(context, last ? mAction.duration() : mWarp(time), last);
    }

private:
    Action mAction;
    Warp mWarp;
};

} // namespace

Action Action::eased(Easing easing) const
{
    const double length = duration();
    // A fraction of the way needs a length that is neither zero nor infinite.
    if (length == 0 || length == kForever)
        return *this;
    // With length 2 and a squared curve, time 1 is 0.5 of the way, which eases to 0.25, so the
    // action is taken to time 0.5.
    return Warped(*this, length, [easing, length](double time) { return easing(float(time / length)) * length; });
}

Action Action::atSpeed(float speed) const
{
    return Warped(*this, duration() / speed, [speed](double time) { return time * speed; });
}

Action sequence(std::vector<Action> steps)
{
    return Sequence(std::move(steps));
}

Action spawn(std::vector<Action> members)
{
    return Spawn(std::move(members));
}

Action repeat(Action action, unsigned times)
{
    return Repeat(std::move(action), times);
}

Action forever(Action action)
{
    return Repeat(std::move(action), kForever);
}

} // namespace engine
