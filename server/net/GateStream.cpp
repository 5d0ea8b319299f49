#include "server/net/GateStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

using namespace std::chrono_literals;

namespace server {
namespace {

/// As long as a peer may take in nothing of its answer in one stretch; the library's own pause.
constexpr auto kLongestPause = 5s;

void describe(const sockaddr_storage& address, std::string& ip, int& port)
{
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

bool GateStream::is_writable() const
{
    pollfd writable{mSocket, POLLOUT, 0};
    int result;
    do
        result = poll(&writable, 1, int(std::chrono::milliseconds(kLongestPause).count()));
    while (result < 0 && errno == EINTR);
    return result > 0 && (writable.revents & POLLOUT) != 0;
}

ssize_t GateStream::read(char* bytes, size_t size)
{
    const size_t count = std::min(size, mRequest.size() - mRead);
    std::memcpy(bytes, mRequest.data() + mRead, count);
    mRead += count;
    return ssize_t(count);
}

/// The socket may be one that does not block, so a full buffer waits here as it would in the kernel.
ssize_t GateStream::write(const char* bytes, size_t size)
{
    while (is_writable()) {
        const ssize_t sent = send(mSocket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return sent;
    }
    return -1;
}

void GateStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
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
