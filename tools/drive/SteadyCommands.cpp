// `steady mark`, `steady check PERCENT`: whether a long run gives back what it takes.

#include "Commands.h"

#include "engine/Ref.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace drive {
namespace {

struct Holdings {
    long nodes = 0;
    long threads = 0;
    long openFiles = 0;
    double residentMegabytes = 0;
};

long entriesIn(const char* folder)
{
    const std::filesystem::directory_iterator entries(folder);
    return long(std::distance(begin(entries), end(entries)));
}

Holdings holdings()
{
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // The iterator over the descriptors holds one of its own.
    return {engine::RefCounted::liveCount(), entriesIn("/proc/self/task"), entriesIn("/proc/self/fd") - 1,
            double(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024)};
}

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds freed memory back for a while, so resident memory tells nothing of leaks there; its
// leak check at the exit does.
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

std::optional<Holdings> gMark;

void print(const Holdings& now)
{
    std::cout << "nodes " << now.nodes << "\nthreads " << now.threads << "\nopen_files " << now.openFiles << "\nrss_mb "
              << now.residentMegabytes << '\n';
}

void mark(Session& session, Words&)
{
    // Nodes removed this frame are freed at its end.
    session.frame();
    gMark = holdings();
    print(*gMark);
}

/// Nodes, threads and open files must be back where they were; memory may have grown by at most the given share.
void check(Session& session, Words& words)
{
    const double percent = words.number();
    if (!gMark)
        throw Failure("no steady mark to compare with");
    session.frame();
    const Holdings now = holdings();
    print(now);

    std::string changes;
    const auto compare = [&](const char* name, long before, long after) {
        if (before != after)
            changes += " " + std::string(name) + " " + std::to_string(before) + " -> " + std::to_string(after);
    };
    compare("nodes", gMark->nodes, now.nodes);
    compare("threads", gMark->threads, now.threads);
    compare("open files", gMark->openFiles, now.openFiles);
    if (kMemoryTells && now.residentMegabytes > gMark->residentMegabytes * (1 + percent / 100))
        changes += " memory " + std::to_string(gMark->residentMegabytes) + " -> " +
                   std::to_string(now.residentMegabytes) + " MB";
    if (!changes.empty())
        throw Failure("not back where it began:" + changes);
}

void steady(Session& session, Words& words)
{
    if (words.accept("mark"))
        return mark(session, words);
    if (words.accept("check"))
        return check(session, words);
    throw Failure("steady takes mark or check PERCENT");
}

} // namespace

CommandTable steadyCommands()
{
    return {{"steady", steady}};
}

} // namespace drive
