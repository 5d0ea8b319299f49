/*
 * Gives the HTTP library a stream over a socket whose reads must come before a deadline. Reads go
 * through a buffer, so that many small ones cost one `recv`, and each wait for the socket goes
 * through `await`, which also limits a single silence. Writes are held to that limit alone, not to
 * the deadline.
 */
#include "server/net/TimedStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

using namespace std::chrono_literals;

namespace server {
namespace {

/// As long as a peer may be silent in one stretch, if its deadline is further away; the library's own pause.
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

// Empty when the socket has no peer any more.
std::string peerAddress(int socket)
{
    std::string ip;
    int port = 0;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
    return ip;
}

bool TimedStream::await(short events, Clock::duration longest) const
{
    // Rounded up, so that the last fraction of a millisecond is still waited for. A deadline that
    // has passed gives zero or less and fails without a poll.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(longest);
    if (wait <= 0ms)
        return false;
    pollfd ready{mSocket, events, 0};
    int result;
    // With 12 seconds left, a silent peer still fails after 5. A signal that interrupts the poll
    // is no failure, so the poll is made again.
    do
        result = poll(&ready, 1, int(std::min<std::chrono::milliseconds>(wait, kLongestPause).count()));
    while (result < 0 && errno == EINTR);
    // The poll also returns for an error or a hang-up alone, which does not count as ready.
    return result > 0 && (ready.revents & events) != 0;
}

bool TimedStream::is_readable() const
{
    // Bytes in the buffer come first: the poll sees only what is still in the socket, and they may
    // be read even after the deadline.
    return mStart < mEnd || await(POLLIN, mDeadline - Clock::now());
}

bool TimedStream::is_writable() const
{
    return await(POLLOUT, kLongestPause);
}

ssize_t TimedStream::read(char* bytes, size_t size)
{
    if (mStart == mEnd) {
        if (!await(POLLIN, mDeadline - Clock::now()))
            return -1;
        const ssize_t count = recv(mSocket, mBuffer.data(), mBuffer.size(), 0);
        // Zero means that the peer has ended its stream, and is passed on as such; -1 is an error,
        // as it is for a wait that ran out.
        if (count <= 0)
            return count;
        mStart = 0;
        mEnd = size_t(count);
    }
    // May give fewer bytes than asked for; the rest stay in the buffer for the next call.
    const size_t count = std::min(size, mEnd - mStart);
    std::memcpy(bytes, mBuffer.data() + mStart, count);
    mStart += count;
    return ssize_t(count);
}

ssize_t TimedStream::write(const char* bytes, size_t size)
{
    if (!is_writable())
        return -1;
    // May take only part of the bytes, and the count tells how many. Without the flag, writing to
    // a peer that has gone would raise SIGPIPE, which ends the process by default.
    return send(mSocket, bytes, size, MSG_NOSIGNAL);
}

void TimedStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // On failure both results keep what the caller put in them.
    if (getpeername(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

void TimedStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

} // namespace server
