/// The files that a server may have open, most of them its connections' sockets.
#pragma once

#include "server/Limits.h"

#include <cstddef>

namespace server {

/// Raises this process's limit of open files as far as it may go, and gives it.
size_t raiseOpenFileLimit();

/// The limits, with the game's connections and the gate's held to what fits in so many open files beside the
/// server's others, so that neither takes the files that the other needs.
Limits fittedToOpenFiles(Limits limits, size_t openFiles);

} // namespace server
