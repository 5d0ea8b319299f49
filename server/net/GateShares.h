/// Shares a gate port's workers out among the addresses of its peers, so that the slow requests of one address hold up
/// its own others and nobody else's.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// Thread-safe. The sockets that it is given are its own until it hands them back.
class GateShares {
public:
    enum class Turn {
        /// The worker that asked serves the socket.
        Now,
        /// It waits for one of its address's workers.
        Later,
        /// It is closed unanswered: its address has too many waiting, or the gate is ending.
        Never
    };

    GateShares(size_t workersPerAddress, size_t waitingPerAddress);
    ~GateShares();
    GateShares(const GateShares&) = delete;
    GateShares& operator=(const GateShares&) = delete;

    /// For a worker that has taken a new socket.
    Turn take(const std::string& address, int socket);
    /// For a worker that has served a socket of that address: the next one that it serves. Without one, it is that
    /// address's no more.
    std::optional<int> next(const std::string& address);
    /// Closes every waiting socket, and every later one at once.
    void end();

private:
    struct Share {
        size_t workers = 0;
        std::deque<int> waiting;
    };

    const size_t mWorkersPerAddress;
    const size_t mWaitingPerAddress;
    std::mutex mMutex;
    std::map<std::string, Share> mShares;
    bool mEnded = false;
};

} // namespace server
