#pragma once

/// What the network tests share: a peer, host names of their own, and the log.

#include "protocol/Wire.h"
#include "support/LoopbackPeer.h"

/// Names that the resolver of this test program answers by itself, whatever the machine's hosts file says.
inline constexpr const char* kBothFamiliesHost = "both.test";
inline constexpr const char* kUnknownHost = "unknown.test";

/// Collects the log's lines while it lives.
class LoggedLines {
public:
    LoggedLines();
    ~LoggedLines();

    std::vector<std::string> lines;
};
