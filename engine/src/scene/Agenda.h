/// The timers and running actions of one node.
#pragma once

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
    struct Run;

    Timer* findTimer(std::string_view name) const;
    Run* findRun(ActionId id) const;
    template <typename Entry>
    void advance(const std::vector<std::unique_ptr<Entry>>& entries, float seconds);
    void step(Timer& timer, float seconds);
    void step(Run& run, float seconds);
    void sweep();

    Node& mNode;
    size_t mSlot;
    std::vector<std::unique_ptr<Timer>> mTimers;
    std::vector<std::unique_ptr<Run>> mRuns;
    /// While one of this node's callbacks runs, ended entries are only marked, so that it outlives its own cancel.
    bool mDispatching = false;
};

} // namespace engine
