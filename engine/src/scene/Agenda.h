/// The timers and running actions of one node.
#pragma once

#include "actions/RunningActions.h"
#include "engine/Action.h"
#include "engine/Timer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Agenda {
public:
    explicit Agenda(Node& node);
    ~Agenda();

    /// Steps the actions of every active node, then their timers. What is added meanwhile waits for the next call.
    static void advanceAll(float seconds);

    /// The node tells whenever its presence in the running scene, its pause or its cover may have changed.
    void setActive(bool active);

    void schedule(std::string_view name, Timing timing, TimerCallback callback);
    bool isScheduled(std::string_view name) const;
    void cancelTimer(std::string_view name);
    void cancelAllTimers();

    ActionId run(Action action);
    void stopAction(ActionId id);
    void stopAllActions();
    void setActionSpeed(ActionId id, float speed);
    size_t actionCount() const;

private:
    struct Timer;

    Timer* findTimer(std::string_view name) const;
    void advanceTimers(float seconds);
    void step(Timer& timer, float seconds);
    void sweep();

    Node& mNode;
    /// Timers of different nodes run in the order in which their agendas were made.
    uint64_t mSerial;
    std::vector<std::unique_ptr<Timer>> mTimers;
    RunList mRuns;
    bool mActive;
    /// Among the agendas whose timers the frame looks at.
    bool mListed = false;
    /// While one of this node's timers runs, ended ones are only marked, so that it outlives its own cancel.
    bool mDispatching = false;
};

} // namespace engine
