#include "server/net/OpenFiles.h"

#include <sys/resource.h>

#include <algorithm>

namespace server {
namespace {

/// The database and its journal, the listening sockets, the event queues and what the program beside the server has
/// open; and besides them a file for each gate worker, which may be reading a page or writing an avatar.
constexpr size_t kFilesBesideConnections = 128;
/// Of the connections, at least so many are the gate's, however few files there are.
constexpr size_t kGateShareAtLeast = 4;

} // namespace

size_t raiseOpenFileLimit()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 0;
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            files = raised;
    }
    return files.rlim_cur == RLIM_INFINITY ? SIZE_MAX : size_t(files.rlim_cur);
}

Limits fittedToOpenFiles(Limits limits, size_t openFiles)
{
    const size_t reserved = kFilesBesideConnections + limits.gateWorkers;
    const size_t connections = openFiles > reserved ? openFiles - reserved : 0;
    // The game's players come first, but the gate keeps a share: without its configuration no client logs in.
    const size_t gateFits = connections > limits.connections ? connections - limits.connections : 0;
    limits.gateSockets = std::min(limits.gateSockets, std::max(gateFits, connections / kGateShareAtLeast));
    limits.connections = std::min(limits.connections, connections - limits.gateSockets);
    return limits;
}

} // namespace server
