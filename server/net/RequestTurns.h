/// The game's frames that have come whole and wait for the hall. The hall takes them in turn across addresses, and
/// within an address in turn across its connections, so that however much some addresses send, a player of another
/// waits for one frame of each at most. What one connection and one address may have waiting is bounded by what a
/// client sends; beyond it, their sockets are left unread until the hall has caught up.
#pragma once

#include "server/net/Transport.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace server {

class RequestTurns {
public:
    using Frame = std::vector<uint8_t>;

    struct Request {
        ConnectionId connection = 0;
        std::string address;
        Frame frame;
        /// Until this one was taken, the address had no room for more.
        bool addressWasFull = false;
    };

    RequestTurns(size_t perConnection, size_t perAddress) : mPerConnection(perConnection), mPerAddress(perAddress) {}

    void add(ConnectionId connection, const std::string& address, std::span<const uint8_t> frame);
    /// Whether another frame of the connection may be read now.
    bool hasRoom(ConnectionId connection, const std::string& address) const;
    /// The next in turn, or none.
    std::optional<Request> next();
    /// Its frames in order, out of turn: for a connection that has gone, whose last frames go before its end.
    std::vector<Frame> takeAll(ConnectionId connection, const std::string& address);
    bool isEmpty() const { return mLines.empty(); }

private:
    /// The frames of one address.
    struct Line {
        std::map<ConnectionId, std::deque<Frame>> frames;
        size_t count = 0;
        ConnectionId lastServed = 0;
    };

    const size_t mPerConnection;
    const size_t mPerAddress;
    std::map<std::string, Line> mLines;
    std::string mLastServed;
};

} // namespace server
