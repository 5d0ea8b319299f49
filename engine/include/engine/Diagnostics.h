/// How the engine tells its host that something went wrong.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class Fault {
    /// A file that was asked for is not there, or cannot be decoded.
    Asset,
    /// An exception came out of a callback.
    Exception,
};

/// Error lines go to standard error until a sink is set.
void setLogSink(std::function<void(const std::string&)> sink);
void logError(const std::string& line);

/// The observer hears every fault, on the thread that met it, after it has been logged.
void setFaultObserver(std::function<void(Fault, const std::string&)> observer);
void reportFault(Fault fault, const std::string& detail);

/// Hears, on the thread that met it, of a file that is there but cannot be read as what it should be, by its full
/// path. It returns whether the file will be fetched again: then the failure is logged, but is no fault.
void setDamagedFileHandler(std::function<bool(const std::string& path)> handler);
/// Offers the file to the handler, and reports the fault unless it takes it.
void reportDamagedFile(const std::string& path, const std::string& detail);

/// Runs the callable and reports an exception from it instead of passing it on. Returns whether there was none.
template <typename F>
bool contain(F&& callable)
{
    try {
        callable();
        return true;
    } catch (const std::exception& error) {
        reportFault(Fault::Exception, error.what());
    } catch (...) {
        reportFault(Fault::Exception, "unknown exception");
    }
    return false;
}

} // namespace engine
