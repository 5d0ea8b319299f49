// `steady mark`, `steady check PERCENT`: whether a long run gives back what it takes.

#include "Commands.h"

#include "engine/Ref.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace drive {
namespace {

struct Holdings {
    long nodes = 0;
    long threads = 0;
    /// What each open descriptor leads to: a path, or a kind such as "socket".
    std::multiset<std::string> openFiles;
    double residentMegabytes = 0;
    /// What the allocator has handed out and not had back, less the driver's own record of frame times.
    double heapMegabytes = 0;
};

long entriesIn(const char* folder)
{
    const std::filesystem::directory_iterator entries(folder);
    return long(std::distance(begin(entries), end(entries)));
}

std::multiset<std::string> openFiles()
{
    std::multiset<std::string> targets;
    std::error_code gone;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
        // Sockets and pipes differ only by their number.
        targets.insert(target.substr(0, target.find(":[")));
    }
    // The iterator over the descriptors holds one of its own.
    targets.erase(targets.find("/proc/" + std::to_string(getpid()) + "/fd"));
    return targets;
}

/// What the later one holds and the earlier does not, each name once for each copy.
std::string added(const std::multiset<std::string>& from, const std::multiset<std::string>& to)
{
    std::vector<std::string> names;
    std::ranges::set_difference(to, from, std::back_inserter(names));
    std::string text;
    for (const std::string& name : names)
        text += " +" + name;
    return text;
}

Holdings holdings(const Session& session)
{
    // Freed memory that the allocator keeps for later says nothing of what the game holds.
    malloc_trim(0);
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMegabyte = 1024 * 1024;
    return {engine::RefCounted::liveCount(), entriesIn("/proc/self/task"), openFiles(),
            double(resident * sysconf(_SC_PAGESIZE)) / kMegabyte,
            double(heap.uordblks + heap.hblkhd - session.frameStatsBytes()) / kMegabyte};
}

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds freed memory back for a while, so the heap in use tells nothing of leaks there; its
// leak check at the exit does.
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

std::optional<Holdings> gMark;

constexpr int kSettlingFrames = 60;

/// The mark can catch a request's thread or socket on its way out, so only what has come since counts.
bool givenBack(const Holdings& mark, const Holdings& now)
{
    return now.nodes <= mark.nodes && now.threads <= mark.threads && added(mark.openFiles, now.openFiles).empty();
}

void print(const Holdings& now)
{
    std::cout << "nodes " << now.nodes << "\nthreads " << now.threads << "\nopen_files " << now.openFiles.size()
              << "\nrss_mb " << now.residentMegabytes << "\nheap_mb " << now.heapMegabytes << '\n';
}

void mark(Session& session, Words&)
{
    // Nodes removed this frame are freed at its end.
    session.frame();
    gMark = holdings(session);
    print(*gMark);
}

/// Nodes, threads and open files must be no more than they were; memory may have grown by at most the given share.
void check(Session& session, Words& words)
{
    const double percent = words.number();
    if (!gMark)
        throw Failure("no steady mark to compare with");
    // Threads and sockets of the last requests may take a moment to go.
    Holdings now = holdings(session);
    for (int frame = 0; frame < kSettlingFrames && !givenBack(*gMark, now); ++frame) {
        session.frame();
        now = holdings(session);
    }
    print(now);

    std::string changes;
    const auto compare = [&](const char* name, long before, long after) {
        if (after > before)
            changes += " " + std::string(name) + " " + std::to_string(before) + " -> " + std::to_string(after);
    };
    compare("nodes", gMark->nodes, now.nodes);
    compare("threads", gMark->threads, now.threads);
    if (const std::string opened = added(gMark->openFiles, now.openFiles); !opened.empty())
        changes += " open files" + opened;
    if (kMemoryTells && now.heapMegabytes > gMark->heapMegabytes * (1 + percent / 100))
        changes +=
            " memory " + std::to_string(gMark->heapMegabytes) + " -> " + std::to_string(now.heapMegabytes) + " MB";
    if (!changes.empty())
        throw Failure("holds more than at the mark:" + changes);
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
