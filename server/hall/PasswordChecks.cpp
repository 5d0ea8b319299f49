/*
 * Hashes and matches passwords on worker threads, with at most one check of an address underway.
 * submit puts a check in its address's line, startIfDue picks the next one, queue hands it to the
 * threads, and tick collects the results for finish, which calls back. The threads share only
 * mToDo and mDone, under mMutex; lines, counts and players belong to the thread that calls tick.
 * Wrong passwords push back the address's next check.
 */
#include "server/hall/PasswordChecks.h"

#include "server/hall/Hall.h"
#include "server/storage/Secrets.h"
#include "velk/Log.h"

#include <algorithm>

namespace server {
namespace {

/// Doubling stops long before a shift could overflow; the longest delay caps it anyway.
constexpr int kMostDoublings = 16;

} // namespace

PasswordChecks::PasswordChecks(Hall& hall, const Limits& limits)
    : mHall(hall), mLimits(limits), mFailures(limits.wrongPasswordWindow), mHashes(limits.wrongPasswordWindow)
{
    for (size_t thread = 0; thread < mLimits.passwordThreads; ++thread)
        mThreads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

PasswordChecks::~PasswordChecks()
{
    // All threads are asked to stop before any is joined, so they wind down side by side.
    for (std::jthread& thread : mThreads)
        thread.request_stop();
    mWorkArrived.notify_all();
}

void PasswordChecks::verify(Player& player, std::string hash, std::string password, Verified then)
{
    submit(player, {.connection = player.connection(),
                    .address = player.address(),
                    .isVerification = true,
                    .work =
                        [hash = std::move(hash), password = std::move(password)] {
                            // An empty hash matches nothing, yet the check still takes its turn in
                            // the line and counts as a failure. The work owns its strings, so a
                            // thread never reads the player.
                            return Outcome{.matches = !hash.empty() && secrets::matchesPassword(hash, password)};
                        },
                    .then = [then = std::move(then)](Player& player,
                                                     const Outcome& outcome) { then(player, outcome.matches); }});
}

void PasswordChecks::hash(Player& player, std::string password, Hashed then)
{
    // Noted on asking, so the check's own entry already weighs on its standing in queue.
    mHashes.note(player.address());
    submit(player,
           {.connection = player.connection(),
            .address = player.address(),
            .isVerification = false,
            .work = [password = std::move(password)] { return Outcome{.hash = secrets::hashPassword(password)}; },
            .then = [then = std::move(then)](Player& player, const Outcome& outcome) { then(player, outcome.hash); }});
}

void PasswordChecks::submit(Player& player, Check check)
{
    // The entry lasts until finish, or until startIfDue drops the check, and allows a connection
    // one check at a time.
    if (!mAsking.insert(player.connection()).second)
        return player.close("it asked for a second password check before the first was done");
    const std::string address = check.address;
    mLines[address].waiting.push_back(std::move(check));
    startIfDue(address);
}

void PasswordChecks::tick()
{
    std::deque<Check> done;
    {
        const std::lock_guard lock(mMutex);
        // Takes the results out under the lock and handles them without it, since finish can lead
        // to queue, which locks the same mutex.
        done.swap(mDone);
    }
    for (Check& check : done)
        finish(std::move(check));

    // Addresses are copied first because startIfDue may erase lines from the map.
    std::vector<std::string> addresses;
    for (const auto& [address, line] : mLines)
        addresses.push_back(address);
    for (const std::string& address : addresses)
        startIfDue(address);
}

void PasswordChecks::startIfDue(const std::string& address)
{
    const auto entry = mLines.find(address);
    if (entry == mLines.end())
        return;
    Line& line = entry->second;
    if (line.waiting.empty() || line.busy) {
        // An idle line is kept until its delay is over, because it holds the time before which
        // nothing may start.
        if (!line.busy && velk::Clock::steady() >= line.notBefore)
            mLines.erase(entry);
        return;
    }
    if (velk::Clock::steady() < line.notBefore)
        return;

    Check check = std::move(line.waiting.front());
    line.waiting.pop_front();
    // Checks of players who have left are skipped without being run, and the next in line is
    // tried.
    if (!isWaitedFor(check)) {
        mAsking.erase(check.connection);
        return startIfDue(address);
    }
    line.busy = true;
    // Without threads the check runs right here, and its callback may be called before submit
    // returns.
    if (mThreads.empty()) {
        run(check);
        return finish(std::move(check));
    }
    queue(std::move(check));
}

/// Many addresses, each failing once or making an account in its turn, would otherwise hold up every player behind
/// their checks.
void PasswordChecks::queue(Check check)
{
    check.standing = mFailures.count(check.address) + (check.isVerification ? 0 : mHashes.count(check.address));
    const std::lock_guard lock(mMutex);
    // The queue is sorted by rising standing, and equals keep their order of arrival: with 0, 0, 2
    // waiting, a new 0 takes the third place.
    const auto place = std::ranges::upper_bound(mToDo, check.standing, {}, &Check::standing);
    mToDo.insert(place, std::move(check));
    mWorkArrived.notify_one();
}

void PasswordChecks::finish(Check check)
{
    // Released before the callback, so that it may ask for another check, such as a hash after a
    // verification.
    mAsking.erase(check.connection);
    Line& line = mLines[check.address];
    line.busy = false;
    // A failure counts even if the player has gone, so hanging up does not skip the delay.
    if (check.isVerification && !check.outcome.matches) {
        mFailures.note(check.address);
        line.notBefore = velk::Clock::steady() + delayAfterFailures(mFailures.count(check.address));
    }

    if (isWaitedFor(check)) {
        Player& player = *mHall.findConnection(check.connection);
        // The callback works on the player's behalf, so an exception in it has to disconnect them
        // like one in a handler.
        player.touch();
        check.then(player, check.outcome);
    }
    startIfDue(check.address);
}

bool PasswordChecks::isWaitedFor(const Check& check)
{
    const Player* player = mHall.findConnection(check.connection);
    return player && !player->isClosing();
}

/// A check that fails for want of memory is as good as a wrong password: the player may try again.
void PasswordChecks::run(Check& check) noexcept
{
    try {
        check.outcome = check.work();
    } catch (const std::exception& error) {
        velk::Log::Error(kLogTag, "a password check failed: %s", error.what());
    }
}

velk::Clock::Duration PasswordChecks::delayAfterFailures(int failures) const
{
    if (failures < mLimits.freeWrongPasswords)
        return {};
    // If 3 wrong passwords are the limit and the first delay is 2 seconds, the third failure costs
    // 2 seconds, the fourth 4 and the fifth 8, up to the longest delay.
    const int doublings = std::min(failures - mLimits.freeWrongPasswords, kMostDoublings);
    return std::min<velk::Clock::Duration>(mLimits.firstPasswordDelay * (1 << doublings), mLimits.longestPasswordDelay);
}

/// Touches nothing of the hall: a check's work is pure, and its end is handed back through `mDone`.
void PasswordChecks::work(const std::stop_token& stop)
{
    std::unique_lock lock(mMutex);
    // After a stop request the wait still returns true while checks remain, so the threads empty
    // the queue before they end.
    while (mWorkArrived.wait(lock, stop, [this] { return !mToDo.empty(); })) {
        Check check = std::move(mToDo.front());
        mToDo.pop_front();
        // Unlocked during the slow work, so that other threads and tick can go on. run lets no
        // exception out, so the lock is taken again afterwards.
        lock.unlock();
        run(check);
        lock.lock();
        mDone.push_back(std::move(check));
    }
}

} // namespace server
