/*
 * Sends log lines to the installed sink, or to standard error when there is none. Verbose() and
 * Error() pack their arguments and meet in write(), which holds the lock while it formats and
 * delivers, so lines from several threads do not mix. The setters take the same lock.
 */
#include "velk/Log.h"

#include "velk/Format.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace velk {
namespace {

struct Output {
    // Recursive, because a sink runs under the lock and would deadlock if it logged something
    // itself.
    std::recursive_mutex mutex;
    Log::Sink sink;
    bool verbose = false;
};

// Never destroyed: other statics log from their destructors.
Output& output()
{
    static auto* const instance = new Output;
    return *instance;
}

[[gnu::format(printf, 3, 0)]] void write(Log::Priority priority, const char* tag, const char* pattern,
                                         va_list arguments)
{
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    const bool isError = priority == Log::Priority::Error;
    // Formatting waits until a branch is chosen, so a suppressed verbose line costs none.
    if (out.sink)
        out.sink(priority, tag, vformat(pattern, arguments));
    else if (isError || out.verbose)
        std::fprintf(stderr, "%c/%s: %s\n", isError ? 'E' : 'V', tag, vformat(pattern, arguments).c_str());
}

} // namespace

void Log::Verbose(const char* tag, const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    write(Priority::Verbose, tag, pattern, arguments);
    va_end(arguments);
}

void Log::Error(const char* tag, const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    write(Priority::Error, tag, pattern, arguments);
    va_end(arguments);
}

Log::Sink Log::setSink(Sink sink)
{
    const std::lock_guard lock(output().mutex);
    // Once the lock is held, no other thread is still inside the old sink.
    return std::exchange(output().sink, std::move(sink));
}

void Log::setVerbose(bool verbose)
{
    const std::lock_guard lock(output().mutex);
    output().verbose = verbose;
}

} // namespace velk
