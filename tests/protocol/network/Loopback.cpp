/*
 * Replaces name resolution for the test program and redirects the log into a list.
 */
#include "protocol/network/Loopback.h"

#include "velk/Log.h"

#include <netdb.h>
#include <sys/socket.h>

using namespace velk;

// The program is linked with --wrap=getaddrinfo.
extern "C" int __real_getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** list);

extern "C" int __wrap_getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** list)
{
    const std::string_view name = host;
    if (name == kUnknownHost)
        return EAI_NONAME;
    // Without a host or the passive flag, the resolver gives the loopback addresses, here of both
    // families because the caller's hints are dropped.
    if (name == kBothFamiliesHost) {
        const addrinfo anyFamily{};
        return __real_getaddrinfo(nullptr, "0", &anyFamily, list);
    }
    return __real_getaddrinfo(name == kIPv6Host ? "::1" : host, service, hints, list);
}

LoggedLines::LoggedLines()
{
    Log::setSink([this](Log::Priority, std::string_view, std::string_view line) { lines.emplace_back(line); });
}

LoggedLines::~LoggedLines()
{
    // The sink holds this object's address, so it must go before the list does.
    Log::setSink({});
}
