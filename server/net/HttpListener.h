/// Serves the gate on one port, from threads of its own.
#pragma once

#include "server/Basics.h"
#include "server/Limits.h"
#include "server/net/GateShares.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class Gate;

class HttpListener {
public:
    /// Null when the port is taken or the address is not this machine's.
    static std::unique_ptr<HttpListener> open(const std::string& address, uint16_t port, Gate& gate, Edition edition,
                                              const Limits& limits);

    /// Waits for the requests that are being answered, and closes those that wait for their address's turn.
    ~HttpListener();

private:
    HttpListener(Gate& gate, Edition edition, const Limits& limits);

    GateShares mShares;
    std::unique_ptr<httplib::Server> mServer;
    int mListeningSocket = -1;
    std::atomic<bool> mEnded = false;
    std::thread mThread;
};

} // namespace server
