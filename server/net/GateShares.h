/// Shares the gate out among the addresses of its peers: the connections that it holds at once, and the workers that
/// answer the requests that have come whole, which take them in turn across addresses. So a crowd of slow peers, on
/// however many addresses, holds up only itself.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// Thread-safe. The sockets of the requests that wait for a worker are its own, and it closes those that it gives up;
/// those being read are their reader's, and those being answered are the listener's until their answers have gone.
class GateShares {
public:
    struct Request {
        int socket = -1;
        std::string address;
        /// Which of the gate's ports it came to.
        size_t port = 0;
        std::string bytes;
    };

    struct Admission {
        bool admitted = false;
        /// A socket being read that makes way for the new one, which its reader closes; -1 for none.
        int displaced = -1;
    };

    /// At most `sockets` connections at once, and `socketsPerAddress` of one address, whose requests at most
    /// `workersPerAddress` workers answer at once.
    GateShares(size_t sockets, size_t workersPerAddress, size_t socketsPerAddress);
    ~GateShares();
    GateShares(const GateShares&) = delete;
    GateShares& operator=(const GateShares&) = delete;

    /// For a new connection, whose request is then being read.
    Admission admit(const std::string& address, int socket);
    /// A request that is given up while it is being read.
    void drop(const std::string& address, int socket);
    /// A request that has come whole: it waits for a worker.
    void ready(Request request);

    /// For a worker: the next request to answer, of the address whose turn it is. Waits for one; empty once the gate
    /// has ended.
    std::optional<Request> take();
    /// Once the answer to a request of that address has gone, or been given up, and its socket is closed.
    void done(const std::string& address);

    /// Closes the requests that wait, and every later one at once, and ends the workers' waits.
    void end();

private:
    /// The order of a connection's admission, which tells the oldest of several addresses'.
    using Age = uint64_t;
    struct Reading {
        int socket;
        Age admitted;
    };
    struct Waiting {
        Request request;
        Age admitted;
    };
    struct Share {
        /// Oldest first, both.
        std::list<Reading> reading;
        std::deque<Waiting> waiting;
        size_t answering = 0;
        /// It is in the line of turns: it has requests waiting, and workers to spare.
        bool hasTurn = false;

        size_t sockets() const { return reading.size() + waiting.size() + answering; }
        /// Of its connections whose requests are not being answered.
        std::optional<Age> oldestUnanswered() const;
    };
    using Shares = std::map<std::string, Share>;

    bool makeRoom(const Share& newcomer, Admission& admission);
    Shares::iterator giverFor(const Share& newcomer);
    void offerTurn(const std::string& address, Share& share);
    void withdrawTurn(const std::string& address, Share& share);
    /// When it was admitted, if it was being read.
    static std::optional<Age> forgetReading(Share& share, int socket);
    void forgetIfEmpty(Shares::iterator entry);

    const size_t mSockets;
    const size_t mWorkersPerAddress;
    const size_t mSocketsPerAddress;
    std::mutex mMutex;
    std::condition_variable mTurnArrived;
    Shares mShares;
    std::deque<std::string> mTurns;
    size_t mHeld = 0;
    Age mAdmissions = 0;
    bool mEnded = false;
};

} // namespace server
