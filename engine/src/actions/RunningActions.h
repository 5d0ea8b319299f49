/// Every running action of every node, in one dense store in the order they were started, stepped as one plain loop.
///
/// A frame steps thousands of small actions, and drawing pushes their data out of the cache between frames. So a
/// run keeps beside it all that decides whether it steps (its node's activity included), and consecutive runs lie
/// one after the other, where the processor can stream them, instead of behind a pointer for each node and each run.
#pragma once

#include "actions/ActionPages.h"
#include "engine/Action.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Where one node's runs lie in the store, in the order they were started.
struct RunList {
    std::vector<uint32_t> slots;
};

class RunningActions {
public:
    /// Never destroyed: a node may let go of its actions after the statics are gone.
    static RunningActions& all();

    /// Begins on the next pass. The action is copied onto the action pages.
    ActionId start(RunList& owner, Node& target, bool active, const Action& action);
    /// An id that has ended, or is not the owner's, is ignored.
    void stop(RunList& owner, ActionId id);
    void stopAll(RunList& owner);
    /// The owner is going: its runs end and forget it.
    void release(RunList& owner);
    void setSpeed(RunList& owner, ActionId id, float speed);
    /// Whether the owner's node is running, unpaused and uncovered; only then do its runs step.
    void setActive(RunList& owner, bool active);
    size_t count(const RunList& owner) const;

    /// Steps every run that was started before the pass. What starts meanwhile waits for the next pass; what
    /// ends is only marked, so that a closure outlives its own stop, and is destroyed after the pass.
    void advance(float seconds);

private:
    struct Run;

    RunningActions();
    ~RunningActions();

    static void fetchAhead(const Run& run);
    Run* find(const RunList& owner, ActionId id);
    void step(uint32_t slot, float seconds);
    /// Ends the run. Outside a pass its tree is moved into `trees`, for the caller to destroy once the store is
    /// consistent again, since destroying a closure can run any code.
    void end(uint32_t slot, std::vector<PlacedAction>& trees);
    void sweep();
    void compact();

    std::vector<Run> mRuns;
    /// Slots of runs that ended during the pass, perhaps more than once.
    std::vector<uint32_t> mEnded;
    size_t mBuried = 0;
    bool mPassing = false;
};

} // namespace engine
