/// A program that a test starts and waits for. It is killed if the test leaves it running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    struct Options {
        std::vector<std::string> command;
        /// NAME=VALUE entries added to this process's environment.
        std::vector<std::string> environment;
        /// Where its standard output and error go; empty keeps ours.
        std::string logFile;
        /// A descriptor of ours that the program inherits under the same number.
        int sharedDescriptor = -1;
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Its exit code, or nothing while it runs after this long. A program ended by a signal gives 128 + the signal.
    std::optional<int> waitFor(std::chrono::milliseconds patience);

    pid_t id() const { return mId; }

private:
    pid_t mId = -1;
    std::optional<int> mExitCode;
};
