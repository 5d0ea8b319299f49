/// Hashes and checks passwords. Each costs a tenth of a second of a processor, so they run off the hall's thread, one
/// at a time for each address, and an address that has given many wrong passwords waits longer before each next check,
/// and behind the checks of every address that has given fewer. A new password counts as one more wrong one, and so do
/// those that its address had hashed lately, so that a crowd that makes accounts waits behind the players who log in.
#pragma once

#include "server/Limits.h"
#include "server/hall/AddressTally.h"
#include "server/net/Transport.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace server {

class Hall;
class Player;

class PasswordChecks {
public:
    using Verified = std::function<void(Player&, bool matches)>;
    using Hashed = std::function<void(Player&, const std::string& hash)>;

    /// With no `passwordThreads`, a check runs on the hall's thread as soon as its address may have it, which keeps a
    /// stepped server's answers in step.
    PasswordChecks(Hall& hall, const Limits& limits);
    ~PasswordChecks();
    PasswordChecks(const PasswordChecks&) = delete;
    PasswordChecks& operator=(const PasswordChecks&) = delete;

    /// `then` runs on the hall's thread, in a transaction, unless the player has gone. An empty hash matches nothing,
    /// and a failed match counts against the player's address. A player asks one thing at a time, or is closed.
    void verify(Player& player, std::string hash, std::string password, Verified then);
    void hash(Player& player, std::string password, Hashed then);

    /// Finishes the checks that are done and starts those that are due. For the hall's tick.
    void tick();
    /// Whether the connection waits for a check that it has asked for.
    bool isChecking(ConnectionId connection) const { return mAsking.contains(connection); }

private:
    struct Outcome {
        bool matches = false;
        std::string hash;
    };
    struct Check {
        ConnectionId connection;
        std::string address;
        bool isVerification;
        std::function<Outcome()> work;
        std::function<void(Player&, const Outcome&)> then;
        Outcome outcome;
        /// Of its address, lately, when it was started: its wrong passwords, and for a hash its hashes too.
        int standing = 0;
    };
    /// The checks of one address.
    struct Line {
        std::deque<Check> waiting;
        bool busy = false;
        velk::Clock::Duration notBefore{};
    };

    void submit(Player& player, Check check);
    void startIfDue(const std::string& address);
    void queue(Check check);
    void finish(Check check);
    bool isWaitedFor(const Check& check);
    static void run(Check& check) noexcept;
    velk::Clock::Duration delayAfterFailures(int failures) const;
    void work(const std::stop_token& stop);

    Hall& mHall;
    const Limits mLimits;
    AddressTally mFailures;
    AddressTally mHashes;
    std::map<std::string, Line> mLines;
    std::set<ConnectionId> mAsking;

    std::mutex mMutex;
    std::condition_variable_any mWorkArrived;
    /// By the standing of their addresses, lowest first, and then in the order of their starts.
    std::deque<Check> mToDo;
    std::deque<Check> mDone;
    std::vector<std::jthread> mThreads;
};

} // namespace server
