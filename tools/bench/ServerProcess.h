#pragma once

/// A gamehall-server of some build, in a process of its own, for the benchmarks that measure the server whole.

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace bench {

class ServerProcess {
public:
    /// Waits until it listens, on a loopback address that no other server has, keeping its accounts in `dataFolder`.
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder);
    /// Stops it as a player's signal would.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& address() const { return mAddress; }
    pid_t process() const { return mProcess; }
    /// From its start until it listened, its database opened.
    double startSeconds() const { return mStartSeconds; }

    /// This build's, beside the benchmarks.
    static std::filesystem::path ours();

private:
    pid_t mProcess = 0;
    /// Open while it runs, so that it may go on writing there.
    FILE* mOutput = nullptr;
    std::string mAddress;
    double mStartSeconds = 0;
};

} // namespace bench
