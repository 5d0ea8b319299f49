#include "window/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr int kCannotStart = 127;

[[noreturn]] void becomeProgram(const ChildProcess::Options& options)
{
    for (const std::string& entry : options.environment)
        putenv(const_cast<char*>(entry.c_str()));
    if (!options.logFile.empty()) {
        const int log = open(options.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (log < 0 || dup2(log, STDOUT_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0)
            _exit(kCannotStart);
    }
    if (options.sharedDescriptor >= 0)
        fcntl(options.sharedDescriptor, F_SETFD, 0);

    std::vector<char*> arguments;
    for (const std::string& argument : options.command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(kCannotStart);
}

} // namespace

ChildProcess::ChildProcess(const Options& options)
{
    if (options.command.empty())
        throw std::invalid_argument("no command");
    mId = fork();
    if (mId < 0)
        throw std::runtime_error("cannot start " + options.command[0]);
    if (mId == 0)
        becomeProgram(options);
}

ChildProcess::~ChildProcess()
{
    if (mExitCode)
        return;
    kill(mId, SIGKILL);
    waitpid(mId, nullptr, 0);
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!mExitCode) {
        int status = 0;
        if (waitpid(mId, &status, WNOHANG) == mId)
            mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(kPollInterval);
    }
    return mExitCode;
}
