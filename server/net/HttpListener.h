/// Serves the gate on its ports. One thread reads the requests as they come, and workers answer those that have come
/// whole, so that a peer that is slow to send holds up no worker.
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

    /// Closes the requests that are being read or wait, and waits for those that are being answered.
    virtual ~HttpListener() = default;
};

} // namespace server
