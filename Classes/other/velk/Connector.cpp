/*
 * Makes one connection attempt to an address of the socket's own family and records the outcome in
 * the socket. Both forms of connect first clear the connected state and check the socket, then
 * build a system address and hand it to connectTo.
 */
#include "velk/Connector.h"

#include "velk/Exception.h"
#include "velk/IPInfo.h"
#include "velk/IPv4.h"
#include "velk/Log.h"

#include <netdb.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>

namespace velk {
namespace {

// Copies the resolved address and puts the port into the field named by the member pointer, so one
// body serves IPv4 and IPv6. The entry itself stays unchanged and can be used with other ports.
template <class Address>
Address withPort(const addrinfo& entry, in_port_t Address::*portField, uint16_t port)
{
    Address address{};
    // The copy below takes the size of Address, so an entry of another length must not reach it.
    if (entry.ai_addrlen != sizeof address)
        throw Exception("system error");
    std::memcpy(&address, entry.ai_addr, sizeof address);
    address.*portField = htons(port);
    return address;
}

} // namespace

bool Connector::connect(const IPInfo& info, uint16_t port)
{
    if (!beginConnect())
        return false;

    const addrinfo* entry = info.find(int(getAddrType()));
    if (!entry) {
        Log::Error(kErrorTag, "cannot find a valid server address");
        return false;
    }

    const bool connected = getAddrType() == AddressFamily::IPv6
                               ? connectTo(withPort(*entry, &sockaddr_in6::sin6_port, port))
                               : connectTo(withPort(*entry, &sockaddr_in::sin_port, port));
    if (!connected) {
        // Saved at once, because building the address text for the log may change errno.
        const int error = errno;
        Log::Error(kErrorTag, "failed to connect to %s (e:%d)", IPInfo::GetAddressString(entry).c_str(), error);
    }
    return connected;
}

bool Connector::connect(const IPv4& address)
{
    if (!beginConnect())
        return false;

    if (getAddrType() != AddressFamily::IPv4) {
        Log::Error(kErrorTag, "not ipv4 socket for connect ipv4 server");
        return false;
    }

    // No htons here, unlike in withPort: the address supplies its port already in network order.
    const bool connected = connectTo(
        sockaddr_in{.sin_family = AF_INET, .sin_port = address.networkPort(), .sin_addr = {address.networkAddress()}});
    if (!connected)
        Log::Error(kErrorTag, "failed to connect, e:%d", errno);
    return connected;
}

bool Connector::beginConnect()
{
    // Cleared before any check, so that a failed attempt never leaves the state of an earlier
    // connection behind.
    setConnected(false);
    if (!isValid())
        Log::Error(kErrorTag, "invalid socket for connect");
    return isValid();
}

template <class Address>
bool Connector::connectTo(const Address& address)
{
    setConnected(::connect(native(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    return isConnect();
}

} // namespace velk
