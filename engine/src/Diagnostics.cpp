/*
 * Routes log lines, faults and damaged-file reports to callbacks that the host installs, all kept
 * in one shared record under one lock. A damaged file goes to its handler first and becomes an
 * ordinary fault only when that is unset or declines. A fault is logged, then passed to the
 * observer.
 */
#include "engine/Diagnostics.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Listeners {
    // Recursive because reports nest: reportDamagedFile calls reportFault, which calls logError,
    // each locking again. Callbacks run with it held, so one may report in turn on its own thread,
    // while other threads wait until it returns.
    std::recursive_mutex mutex;
    std::function<void(const std::string&)> sink;
    std::function<void(Fault, const std::string&)> observer;
    std::function<bool(const std::string&)> damagedFileHandler;
};

// Never destroyed: destructors of other statics may still report.
Listeners& listeners()
{
    static auto* instance = new Listeners;
    return *instance;
}

} // namespace

void setLogSink(std::function<void(const std::string&)> sink)
{
    const std::lock_guard lock(listeners().mutex);
    listeners().sink = std::move(sink);
}

void logError(const std::string& line)
{
    const std::lock_guard lock(listeners().mutex);
    if (listeners().sink)
        listeners().sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setFaultObserver(std::function<void(Fault, const std::string&)> observer)
{
    const std::lock_guard lock(listeners().mutex);
    listeners().observer = std::move(observer);
}

void reportFault(Fault fault, const std::string& detail)
{
    const std::lock_guard lock(listeners().mutex);
    logError((fault == Fault::Asset ? "cannot load " : "uncaught exception: ") + detail);
    if (listeners().observer)
        listeners().observer(fault, detail);
}

void setDamagedFileHandler(std::function<bool(const std::string& path)> handler)
{
    const std::lock_guard lock(listeners().mutex);
    listeners().damagedFileHandler = std::move(handler);
}

void reportDamagedFile(const std::string& path, const std::string& detail)
{
    const std::lock_guard lock(listeners().mutex);
    if (listeners().damagedFileHandler && listeners().damagedFileHandler(path))
        logError("cannot load " + detail + "; it is fetched again");
    else
        reportFault(Fault::Asset, detail);
}

} // namespace engine
