/// A server on its own threads, in a process of its own that is killed when this object goes.
#pragma once

#include "server/LocalServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

class DoomedServer {
public:
    /// `prepare` runs in the new process before the server starts there.
    explicit DoomedServer(const server::Options& options, const std::function<void()>& prepare = {})
    {
        int ends[2];
        if (pipe(ends) != 0 || (mProcess = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (mProcess == 0) {
            if (prepare)
                prepare();
            serve(options, ends[1]);
        }

        close(ends[1]);
        char text[32] = {};
        mAddress.assign(text, std::max<ssize_t>(read(ends[0], text, sizeof text), 0));
        close(ends[0]);
    }

    ~DoomedServer()
    {
        kill(mProcess, SIGKILL);
        waitpid(mProcess, nullptr, 0);
    }

    DoomedServer(const DoomedServer&) = delete;
    DoomedServer& operator=(const DoomedServer&) = delete;

    const std::string& address() const { return mAddress; }
    pid_t process() const { return mProcess; }

private:
    [[noreturn]] static void serve(const server::Options& options, int report) noexcept
    {
        const server::LocalServer server(options);
        if (write(report, server.address().data(), server.address().size()) > 0)
            pause();
        _exit(EXIT_FAILURE);
    }

    pid_t mProcess = 0;
    std::string mAddress;
};
