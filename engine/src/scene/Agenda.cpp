#include "scene/Agenda.h"

#include "engine/Diagnostics.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty frames of 1/30 s must count as a full second, however they round.
constexpr double kTolerance = 1e-5;

uint64_t gFrame = 0;
uint64_t gLastActionId = 0;

/// In order of creation, with nulls where an agenda died. Never destroyed, like the pool.
std::vector<Agenda*>& agendas()
{
    static auto* list = new std::vector<Agenda*>;
    return *list;
}

/// Takes the ended entries out. They are handed back, since destroying a closure can run any code.
template <typename Entry>
std::vector<std::unique_ptr<Entry>> takeEnded(std::vector<std::unique_ptr<Entry>>& entries)
{
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries) {
        if (entry->hasEnded())
            ended.push_back(std::move(entry));
    }
    if (!ended.empty())
        std::erase(entries, nullptr);
    return ended;
}

} // namespace

struct Agenda::Timer {
    std::string name;
    Timing timing;
    TimerCallback callback;
    double untilDue = timing.delay > 0 ? timing.delay : timing.interval;
    float sinceLastRun = 0;
    uint64_t bornInFrame = gFrame;
    bool ended = false;

    bool hasEnded() const { return ended; }
};

struct Agenda::Run {
    Action action;
    ActionContext context;
    ActionId id{++gLastActionId};
    double elapsed = 0;
    float speed = 1;
    uint64_t bornInFrame = gFrame;
    bool started = false;
    bool finished = false;

    bool hasEnded() const { return finished || context.cancelled; }
};

Agenda::Agenda(Node& node) : mNode(node), mSlot(agendas().size())
{
    agendas().push_back(this);
}

Agenda::~Agenda()
{
    agendas()[mSlot] = nullptr;
}

void Agenda::advanceAll(float seconds)
{
    ++gFrame;
    auto& all = agendas();
    if (std::erase(all, nullptr) > 0) {
        for (size_t i = 0; i < all.size(); ++i)
            all[i]->mSlot = i;
    }

    const size_t count = all.size();
    for (size_t i = 0; i < count; ++i) {
        if (all[i])
            all[i]->advance(all[i]->mRuns, seconds);
    }
    for (size_t i = 0; i < count; ++i) {
        if (all[i])
            all[i]->advance(all[i]->mTimers, seconds);
    }
}

// An active node has a holder, and a removal keeps it to the frame's end, so no callback can destroy this agenda.
template <typename Entry>
void Agenda::advance(const std::vector<std::unique_ptr<Entry>>& entries, float seconds)
{
    if (entries.empty() || !mNode.isActive())
        return;

    mDispatching = true;
    for (size_t i = 0; i < entries.size() && mNode.isActive(); ++i) {
        Entry& entry = *entries[i];
        if (!entry.hasEnded() && entry.bornInFrame != gFrame)
            step(entry, seconds);
    }
    mDispatching = false;
    sweep();
}

void Agenda::step(Timer& timer, float seconds)
{
    timer.untilDue -= seconds;
    timer.sinceLastRun += seconds;
    while (timer.untilDue <= kTolerance && !timer.ended && mNode.isActive()) {
        if (timer.timing.repeats != kEndless && timer.timing.repeats-- == 0)
            timer.ended = true;
        timer.untilDue += timer.timing.interval;
        contain([&] { timer.callback(std::exchange(timer.sinceLastRun, 0.0f)); });
        if (timer.timing.interval <= 0)
            break;
    }
}

void Agenda::step(Run& run, float seconds)
{
    ActionState& state = run.action.state();
    run.elapsed += seconds * run.speed;
    run.finished = run.elapsed + kTolerance >= state.duration();
    const bool sound = contain([&] {
        if (!std::exchange(run.started, true))
            state.start(run.context);
        state.advance(run.context, std::min(run.elapsed + kTolerance, state.duration()), run.finished);
    });
    if (!sound)
        run.context.cancelled = true;
}

void Agenda::sweep()
{
    if (mDispatching)
        return;
    const auto timers = takeEnded(mTimers);
    const auto runs = takeEnded(mRuns);
}

Agenda::Timer* Agenda::findTimer(std::string_view name) const
{
    const auto found = std::ranges::find_if(mTimers, [&](auto& timer) { return !timer->ended && timer->name == name; });
    return found == mTimers.end() ? nullptr : found->get();
}

void Agenda::schedule(std::string_view name, Timing timing, TimerCallback callback)
{
    std::unique_ptr<Timer> timer(new Timer{std::string(name), timing, std::move(callback)});
    cancelTimer(name);
    mTimers.push_back(std::move(timer));
}

bool Agenda::isScheduled(std::string_view name) const
{
    return findTimer(name) != nullptr;
}

void Agenda::cancelTimer(std::string_view name)
{
    if (Timer* timer = findTimer(name)) {
        timer->ended = true;
        sweep();
    }
}

void Agenda::cancelAllTimers()
{
    for (auto& timer : mTimers)
        timer->ended = true;
    sweep();
}

Agenda::Run* Agenda::findRun(ActionId id) const
{
    const auto found = std::ranges::find_if(mRuns, [&](auto& run) { return run->id == id; });
    return found == mRuns.end() ? nullptr : found->get();
}

ActionId Agenda::run(Action action)
{
    return mRuns.emplace_back(new Run{std::move(action), {mNode}})->id;
}

void Agenda::stopAction(ActionId id)
{
    if (Run* run = findRun(id)) {
        run->context.cancelled = true;
        sweep();
    }
}

void Agenda::stopAllActions()
{
    for (auto& run : mRuns)
        run->context.cancelled = true;
    sweep();
}

void Agenda::setActionSpeed(ActionId id, float speed)
{
    if (Run* run = findRun(id))
        run->speed = std::max(speed, 0.0f);
}

size_t Agenda::actionCount() const
{
    return size_t(std::ranges::count_if(mRuns, [](auto& run) { return !run->hasEnded(); }));
}

} // namespace engine
