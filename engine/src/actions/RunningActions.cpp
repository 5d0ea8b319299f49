#include "actions/RunningActions.h"

#include "actions/ActionPages.h"

#include "engine/Diagnostics.h"
#include "engine/Node.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Thirty frames of 1/30 s must count as a full second, however they round.
constexpr double kTolerance = 1e-5;
/// Ended runs leave holes that the pass skips; the store closes them once they are as many as the live runs, and
/// at least this many, so that the work of closing them stays in proportion to the runs that ended.
constexpr size_t kLeastHolesToClose = 256;

uint64_t gLastActionId = 0;

/// How many runs ahead the pass asks for the node that a run changes: far enough for memory outside the caches,
/// where drawing leaves most of a large scene.
constexpr uint32_t kLookAhead = 16;
constexpr size_t kCacheLine = 64;
/// What the pass asks for of the part that a run steps directly: a move or a fade.
constexpr size_t kPartBytes = 2 * kCacheLine;

} // namespace

struct RunningActions::Run {
    /// Empty once the run has ended and its tree is destroyed; the slot waits to be closed.
    PlacedAction action;
    Node* target;
    /// Null once the owner is gone.
    RunList* owner;
    /// The context of the step under way, which a stop from inside it must reach.
    ActionContext* stepping = nullptr;
    ActionId id{++gLastActionId};
    /// The tree's, kept here so that a step along the path need not read the tree's root.
    double duration = action.state().duration();
    double elapsed = 0;
    ActionPath path;
    float speed = 1;
    bool active;
    bool started = false;
    bool finished = false;
    bool cancelled = false;

    bool hasEnded() const { return finished || cancelled; }
    bool steps() const { return active && !hasEnded(); }
};

// The runs stream in by themselves, being in order; their nodes lie wherever they were made, and a step waits for
// its node unless it was asked for ahead.
void RunningActions::fetchAhead(const Run& run)
{
    // A move, turn, scale or fade reads and writes the one line of the node that holds its place and look.
    __builtin_prefetch(&run.target->mPosition, 1);
    if (!run.path.part)
        return run.action.prefetch();
    // A part's state is a few words past its own line.
    const auto* part = reinterpret_cast<const char*>(run.path.part);
    for (size_t offset = 0; offset < kPartBytes; offset += kCacheLine)
        __builtin_prefetch(part + offset, 1);
}

RunningActions::RunningActions() = default;

RunningActions::~RunningActions() = default;

RunningActions& RunningActions::all()
{
    static auto* store = new RunningActions;
    return *store;
}

ActionId RunningActions::start(RunList& owner, Node& target, bool active, const Action& action)
{
    owner.slots.push_back(uint32_t(mRuns.size()));
    Run& run =
        mRuns.emplace_back(Run{.action = PlacedAction(action), .target = &target, .owner = &owner, .active = active});
    return run.id;
}

RunningActions::Run* RunningActions::find(const RunList& owner, ActionId id)
{
    for (const uint32_t slot : owner.slots) {
        if (mRuns[slot].id == id)
            return mRuns[slot].hasEnded() ? nullptr : &mRuns[slot];
    }
    return nullptr;
}

void RunningActions::stop(RunList& owner, ActionId id)
{
    if (Run* run = find(owner, id)) {
        std::vector<PlacedAction> trees;
        end(uint32_t(run - mRuns.data()), trees);
    }
}

void RunningActions::stopAll(RunList& owner)
{
    std::vector<PlacedAction> trees;
    for (const uint32_t slot : owner.slots)
        end(slot, trees);
}

void RunningActions::release(RunList& owner)
{
    std::vector<PlacedAction> trees;
    for (const uint32_t slot : owner.slots) {
        end(slot, trees);
        mRuns[slot].owner = nullptr;
        mRuns[slot].active = false;
    }
    owner.slots.clear();
}

void RunningActions::end(uint32_t slot, std::vector<PlacedAction>& trees)
{
    Run& run = mRuns[slot];
    if (!run.action)
        return;
    run.cancelled = true;
    if (run.stepping)
        run.stepping->cancelled = true;
    if (mPassing) {
        mEnded.push_back(slot);
        return;
    }
    trees.push_back(std::move(run.action));
    ++mBuried;
}

void RunningActions::setSpeed(RunList& owner, ActionId id, float speed)
{
    if (Run* run = find(owner, id))
        run->speed = std::max(speed, 0.0f);
}

void RunningActions::setActive(RunList& owner, bool active)
{
    for (const uint32_t slot : owner.slots)
        mRuns[slot].active = active;
}

size_t RunningActions::count(const RunList& owner) const
{
    return size_t(std::ranges::count_if(owner.slots, [&](uint32_t slot) { return !mRuns[slot].hasEnded(); }));
}

void RunningActions::advance(float seconds)
{
    mPassing = true;
    const auto count = uint32_t(mRuns.size());
    for (uint32_t slot = 0; slot < count; ++slot) {
        if (slot + kLookAhead < count)
            fetchAhead(mRuns[slot + kLookAhead]);
        if (mRuns[slot].steps())
            step(slot, seconds);
    }
    mPassing = false;
    sweep();
}

// The node is active, so it has a holder, and a removal keeps it to the frame's end: no callback can destroy it.
// A callback may start runs, which moves the store, so the run is looked up again after the step.
void RunningActions::step(uint32_t slot, float seconds)
{
    Run& run = mRuns[slot];
    run.elapsed += seconds * run.speed;
    run.finished = run.elapsed + kTolerance >= run.duration;
    const bool first = !std::exchange(run.started, true);
    const bool last = run.finished;
    const double time = std::min(run.elapsed + kTolerance, run.duration);
    double partTime = time;
    ActionState* part = !last && run.path.leads(partTime) ? run.path.part : nullptr;
    ActionState& state = run.action.state();

    ActionContext context{*run.target};
    run.stepping = &context;
    const bool sound = contain([&] {
        if (part) {
            part->advance(context, partTime, false);
            return;
        }
        if (first)
            state.start(context);
        state.advance(context, time, last);
    });
    Run& after = mRuns[slot];
    after.stepping = nullptr;
    after.cancelled = after.cancelled || !sound;
    if (after.hasEnded()) {
        mEnded.push_back(slot);
    } else if (!part) {
        after.path = {};
        state.findPath(after.path);
    }
}

void RunningActions::sweep()
{
    std::vector<PlacedAction> trees;
    for (const uint32_t slot : std::exchange(mEnded, {})) {
        Run& run = mRuns[slot];
        if (run.action) {
            trees.push_back(std::move(run.action));
            ++mBuried;
        }
    }
    if (mBuried >= kLeastHolesToClose && mBuried * 2 >= mRuns.size())
        compact();
}

// Closing the holes moves the runs, so every owner's slots are found again; the order stays that of starting.
void RunningActions::compact()
{
    for (const Run& run : mRuns) {
        if (run.owner)
            run.owner->slots.clear();
    }
    std::erase_if(mRuns, [](const Run& run) { return !run.action; });
    for (size_t slot = 0; slot < mRuns.size(); ++slot) {
        if (RunList* owner = mRuns[slot].owner)
            owner->slots.push_back(uint32_t(slot));
    }
    mBuried = 0;
}

} // namespace engine
