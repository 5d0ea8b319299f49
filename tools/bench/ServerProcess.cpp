/*
 * Starts a server program as a child process and reads its output through a pipe until a line
 * tells where it listens. The constructor returns with the address and the start time filled in,
 * or throws once the child is cleaned up. From then on the object owns both the process and the
 * reading end of the pipe, until the destructor ends them.
 */
#include "ServerProcess.h"

#include "velk/Exception.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

extern char** environ;

namespace bench {
namespace {

constexpr std::string_view kListening = "Listening on ";
constexpr size_t kLongestLine = 256;

std::filesystem::path besideThisProgram(const char* name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder)
{
    // Only the copy as its output outlives the start of the server.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw velk::Exception("cannot make a pipe for a server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    // An empty address lets the server take one that no other has, which it then names.
    const std::string assets = besideThisProgram("assets");
    const char* arguments[] = {program.c_str(), "--listen",     "",     "--data", dataFolder.c_str(),
                               "--assets",      assets.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    const int failure =
        posix_spawn(&mProcess, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, `fgets` below would never see the end of the output of a
    // server that died early, and would wait forever.
    close(ends[1]);
    mOutput = fdopen(ends[0], "r");
    if (failure != 0) {
        fclose(mOutput);
        throw velk::Exception("cannot start " + program.string());
    }

    char line[kLongestLine] = {};
    while (fgets(line, sizeof line, mOutput)) {
        const std::string_view text(line);
        if (text.starts_with(kListening)) {
            // Cuts off the 13 characters of the prefix and the line break: for "Listening on
            // abc\n" the last other character is at 15, so 15 + 1 - 13 = 3 characters remain.
            mAddress = text.substr(kListening.size(), text.find_last_not_of('\n') + 1 - kListening.size());
            mStartSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return;
        }
    }
    waitpid(mProcess, nullptr, 0);
    fclose(mOutput);
    throw velk::Exception(program.string() + " ended before it listened");
}

ServerProcess::~ServerProcess()
{
    // The pipe closes last, so that a server still writing while it shuts down does not meet a
    // broken pipe.
    kill(mProcess, SIGTERM);
    waitpid(mProcess, nullptr, 0);
    fclose(mOutput);
}

std::filesystem::path ServerProcess::ours()
{
    return besideThisProgram("gamehall-server");
}

} // namespace bench
