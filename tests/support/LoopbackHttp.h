/// A real HTTP server on a free loopback port.
#pragma once

#include <httplib.h>

#include <thread>

class LoopbackHttp : public httplib::Server {
public:
    ~LoopbackHttp() override { stop(); }

    /// Call it once the routes are set. Returns "http://127.0.0.1:PORT".
    std::string start()
    {
        const int port = bind_to_any_port("127.0.0.1");
        mThread = std::jthread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::jthread mThread;
};
