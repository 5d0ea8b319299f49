/// Accepts the clients' connections and cuts their streams into frames.
#pragma once

#include "server/Limits.h"
#include "server/net/Transport.h"

#include <functional>
#include <memory>
#include <string>

namespace server {

/// It runs on a thread of its own once that is started, and otherwise in `poll`. Destroying it closes every
/// connection without a word to the service.
class TcpListener : public Transport {
public:
    /// Null when the port is taken or the address is not this machine's.
    static std::unique_ptr<TcpListener> open(const std::string& address, uint16_t port, const Limits& limits);

    virtual ~TcpListener() = default;

    virtual void serve(Service& service) = 0;
    /// The thread ticks the service too.
    virtual void startThread() = 0;
    virtual void poll() = 0;
    /// Does the work on the service's thread, waits for it, and passes on what it throws.
    virtual void call(const std::function<void()>& work) = 0;

    /// Stalled frames are kept, and count as sent only once they are let go.
    virtual void stall(bool stalled) = 0;
    /// Of the newest connection, leaving aside those that came after `overlookNext`.
    virtual Traffic traffic() const = 0;
    /// The next connection is another player's beside the one whose traffic is watched.
    virtual void overlookNext() = 0;
};

} // namespace server
