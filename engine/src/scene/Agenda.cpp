#include "scene/Agenda.h"

#include "engine/Diagnostics.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty frames of 1/30 s must count as a full second, however they round.
constexpr double kTolerance = 1e-5;

uint64_t gFrame = 0;
uint64_t gLastSerial = 0;

/// An agenda with timers, or the place where one was until it went during the pass.
struct TimerHolder {
    uint64_t serial;
    Agenda* agenda;
};

/// The agendas with timers, in order of making, so that a frame looks at no agenda that has none. Never
/// destroyed, like the pool.
struct TimerHolders {
    std::vector<TimerHolder> list;
    bool passing = false;
    /// Agendas that got their first timer during the pass wait at the end.
    bool unsorted = false;

    static TimerHolders& all()
    {
        static auto* holders = new TimerHolders;
        return *holders;
    }

    void add(uint64_t serial, Agenda* agenda)
    {
        if (passing) {
            list.push_back({serial, agenda});
            unsorted = true;
        } else {
            list.insert(std::ranges::upper_bound(list, serial, {}, &TimerHolder::serial), {serial, agenda});
        }
    }

    void remove(uint64_t serial)
    {
        const auto found = unsorted ? std::ranges::find(list, serial, &TimerHolder::serial)
                                    : std::ranges::lower_bound(list, serial, {}, &TimerHolder::serial);
        found->agenda = nullptr;
    }
};

/// Takes the ended timers out. They are handed back, since destroying a closure can run any code.
template <typename Entry>
std::vector<std::unique_ptr<Entry>> takeEnded(std::vector<std::unique_ptr<Entry>>& entries)
{
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries) {
        if (entry->ended)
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
};

Agenda::Agenda(Node& node) : mNode(node), mSerial(++gLastSerial), mActive(node.isActive()) {}

Agenda::~Agenda()
{
    if (mListed)
        TimerHolders::all().remove(mSerial);
    RunningActions::all().release(mRuns);
}

void Agenda::advanceAll(float seconds)
{
    ++gFrame;
    RunningActions::all().advance(seconds);

    TimerHolders& holders = TimerHolders::all();
    holders.passing = true;
    const size_t count = holders.list.size();
    for (size_t i = 0; i < count; ++i) {
        if (Agenda* agenda = holders.list[i].agenda)
            agenda->advanceTimers(seconds);
    }
    holders.passing = false;
    std::erase_if(holders.list, [](const TimerHolder& holder) {
        if (holder.agenda && !holder.agenda->mTimers.empty())
            return false;
        if (holder.agenda)
            holder.agenda->mListed = false;
        return true;
    });
    if (std::exchange(holders.unsorted, false))
        std::ranges::sort(holders.list, {}, &TimerHolder::serial);
}

void Agenda::setActive(bool active)
{
    if (std::exchange(mActive, active) != active)
        RunningActions::all().setActive(mRuns, active);
}

// An active node has a holder, and a removal keeps it to the frame's end, so no callback can destroy this agenda.
void Agenda::advanceTimers(float seconds)
{
    if (!mNode.isActive())
        return;

    mDispatching = true;
    for (size_t i = 0; i < mTimers.size() && mNode.isActive(); ++i) {
        Timer& timer = *mTimers[i];
        if (!timer.ended && timer.bornInFrame != gFrame)
            step(timer, seconds);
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

void Agenda::sweep()
{
    if (mDispatching)
        return;
    const auto timers = takeEnded(mTimers);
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
    if (!std::exchange(mListed, true))
        TimerHolders::all().add(mSerial, this);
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

ActionId Agenda::run(Action action)
{
    return RunningActions::all().start(mRuns, mNode, mActive, action);
}

void Agenda::stopAction(ActionId id)
{
    RunningActions::all().stop(mRuns, id);
}

void Agenda::stopAllActions()
{
    RunningActions::all().stopAll(mRuns);
}

void Agenda::setActionSpeed(ActionId id, float speed)
{
    RunningActions::all().setSpeed(mRuns, id, speed);
}

size_t Agenda::actionCount() const
{
    return RunningActions::all().count(mRuns);
}

} // namespace engine
