#pragma once

#include <functional>
#include <string_view>

namespace velk {

/// The tag of the game's general trace.
inline constexpr const char* kTraceTag = "XKRD-CPP";
/// The tag of errors, and of the alert queue's trace.
inline constexpr const char* kErrorTag = "XKRD";

/// The log: one printf-style line a call, from any thread. Text from outside goes through "%s".
class Log {
public:
    enum class Priority { Verbose = 2, Error = 6 };

    /// Receives every line, verbose ones included, one at a time.
    using Sink = std::function<void(Priority priority, std::string_view tag, std::string_view line)>;

    [[gnu::format(printf, 2, 3)]] static void Verbose(const char* tag, const char* pattern, ...);
    [[gnu::format(printf, 2, 3)]] static void Error(const char* tag, const char* pattern, ...);

    /// Replaces the sink and returns the previous one. The empty sink stands for standard error.
    static Sink setSink(Sink sink);

    /// Standard error shows verbose lines only when this is switched on.
    static void setVerbose(bool verbose);
};

} // namespace velk
