/// The line between sockets and game logic: whole frames, on numbered connections.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace server {

/// Later connections have higher numbers.
using ConnectionId = uint64_t;

/// What has passed over one connection.
struct Traffic {
    uint64_t framesHandled = 0;
    uint64_t framesSent = 0;
    bool open = false;
};

/// Neither function calls the service back, and both ignore a connection that has gone.
class Transport {
public:
    virtual void send(ConnectionId connection, std::span<const uint8_t> frame) = 0;
    /// What was sent before still goes out, if the peer takes it soon.
    virtual void close(ConnectionId connection) = 0;

protected:
    ~Transport() = default;
};

/// All calls come from one thread.
class Service {
public:
    /// `address` is the peer's, as text.
    virtual void onConnected(ConnectionId connection, const std::string& address) = 0;
    /// The frame has a whole header, and its body is still scrambled.
    virtual void onFrame(ConnectionId connection, std::span<uint8_t> frame) = 0;
    virtual void onClosed(ConnectionId connection) = 0;
    /// Every place is taken and someone else would connect: names a connection of one of those addresses that may make
    /// way, and lets it go. Closing its socket at once is up to the caller.
    virtual std::optional<ConnectionId> makeWay(const std::set<std::string>& addresses) = 0;
    /// Comes several times a second.
    virtual void onTick() = 0;

protected:
    ~Service() = default;
};

} // namespace server
