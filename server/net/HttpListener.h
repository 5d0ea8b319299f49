/// Serves the gate on its ports. One thread reads the requests as they come and sends their answers as the peers take
/// them in, and workers make the answers of those that have come whole, so that a peer that is slow to send or to
/// read holds up no worker.
#pragma once

#include "server/Basics.h"
#include "server/Limits.h"

#include <memory>
#include <span>
#include <string>

namespace server {

class Gate;

class HttpListener {
public:
    struct Port {
        uint16_t number;
        Edition edition;
    };

    /// Null when a port is taken or the address is not this machine's.
    static std::unique_ptr<HttpListener> open(const std::string& address, std::span<const Port> ports, Gate& gate,
                                              const Limits& limits);

    /// Closes the requests that are being read, wait or have their answers sent, and waits for those whose answers
    /// are being made.
    virtual ~HttpListener() = default;
};

} // namespace server
