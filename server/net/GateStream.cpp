/*
 * Lets the HTTP library handle a request wholly in memory: reads copy from the request's bytes
 * behind a cursor, writes gather in one string, and the socket serves only to look up the two
 * ends' addresses.
 */
#include "server/net/GateStream.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace server {
namespace {

void describe(const sockaddr_storage& address, std::string& ip, int& port)
{
    // Long enough for the text of either family. Whatever is not IPv6 is read as IPv4.
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet6.sin6_addr, text, sizeof text);
        port = ntohs(inet6.sin6_port);
    } else {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
        port = ntohs(inet.sin_port);
    }
    ip = text;
}

} // namespace

ssize_t GateStream::read(char* bytes, size_t size)
{
    // The cursor never passes the end, so the difference cannot wrap. Ten bytes read four at a
    // time give 4, 4, 2, then 0.
    const size_t count = std::min(size, mRequest.size() - mRead);
    std::memcpy(bytes, mRequest.data() + mRead, count);
    mRead += count;
    return ssize_t(count);
}

ssize_t GateStream::write(const char* bytes, size_t size)
{
    mAnswer.append(bytes, size);
    return ssize_t(size);
}

void GateStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // If the lookup fails, the caller's values stay as they were.
    if (getpeername(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

void GateStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

} // namespace server
