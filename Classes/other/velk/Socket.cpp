/*
 * Wraps the system's socket calls and folds their results into simple returns plus a connected
 * flag. receive and send pass their results through checkStreamResult, the place where a lost
 * connection clears that flag. open leaves the flag alone, so a derived class has to set it
 * through setConnected once it has a connection.
 */
#include "velk/Socket.h"

#include "velk/Log.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace velk {
namespace {

// The enums are cast straight to int for the system calls, so a platform with other values must
// fail to build.
static_assert(int(AddressFamily::IPv4) == AF_INET && int(AddressFamily::IPv6) == AF_INET6);
static_assert(int(SocketType::Stream) == SOCK_STREAM && int(MsgWay::OutOfBand) == MSG_OOB);
static_assert(int(SocketHowTo::Receive) == SHUT_RD && int(SocketHowTo::Send) == SHUT_WR &&
              int(SocketHowTo::Both) == SHUT_RDWR);

constexpr double kMicrosecondsPerSecond = 1e6;

bool setOption(int descriptor, int level, int name, const auto& value)
{
    return ::setsockopt(descriptor, level, name, &value, sizeof value) == 0;
}

} // namespace

Socket::Socket(int descriptor, AddressFamily family, SocketType type, IPProtocolType protocol)
    : mDescriptor(descriptor), mFamily(family), mType(type), mProtocol(protocol), mConnected(true)
{}

Socket::~Socket()
{
    if (isValid())
        close();
}

bool Socket::open(AddressFamily family, SocketType type, IPProtocolType protocol)
{
    if (isValid())
        close();

    mFamily = family;
    mType = type;
    mProtocol = protocol;
    // Close-on-exec keeps programs started by this process from inheriting the descriptor.
    mDescriptor = ::socket(int(family), int(type) | SOCK_CLOEXEC, int(protocol));
    if (!isValid())
        Log::Error(kErrorTag, "error when create socket");
    return isValid();
}

bool Socket::close()
{
    if (::close(mDescriptor) != 0) {
        Log::Error(kErrorTag, "error for close socket, e:%d", errno);
        return false;
    }
    mConnected = false;
    mDescriptor = kNoDescriptor;
    return true;
}

bool Socket::shutdown(SocketHowTo how)
{
    // The descriptor stays open and the flag unchanged; a stream receive that is blocked in
    // another thread returns 0, and that clears the flag.
    if (::shutdown(mDescriptor, int(how)) != 0) {
        Log::Error(kErrorTag, "error for shutdown socket, e:%d", errno);
        return false;
    }
    return true;
}

// Moving no bytes returns 0 from the system too, which must not pass for the peer's close.
long Socket::receive(char* buffer, size_t size, MsgWay way)
{
    return size == 0 ? 0 : checkStreamResult(::recv(mDescriptor, buffer, size, int(way)));
}

long Socket::send(const char* data, size_t size, MsgWay way)
{
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed raises SIGPIPE, which
    // by default ends the process.
    return size == 0 ? 0 : checkStreamResult(::send(mDescriptor, data, size, int(way) | MSG_NOSIGNAL));
}

long Socket::checkStreamResult(long result)
{
    if (result > 0)
        return result;
    // An interrupted call, a time-out and a non-blocking socket that is not ready leave the
    // connection usable. What falls through is the peer's orderly close, a result of 0, or a real
    // error.
    if (result < 0 && (errno == EINTR || errno == EAGAIN))
        return 0;

    mConnected = false;
    if (result < 0)
        Log::Error(kErrorTag, "receive error, ret:%d eno:%d", static_cast<int>(result), errno);
    return 0;
}

bool Socket::send_oob(char byte)
{
    return send(&byte, 1, MsgWay::OutOfBand) == 1;
}

// With no urgent byte waiting the call fails, and that says nothing about the connection.
bool Socket::recv_oob(char& byte)
{
    return ::recv(mDescriptor, &byte, 1, MSG_OOB) == 1;
}

bool Socket::setTimeout(float seconds, SocketHowTo how)
{
    if (!isValid())
        return false;

    timeval timeout{};
    timeout.tv_sec = static_cast<time_t>(seconds);
    // The fraction left after the whole seconds: 2.5 gives 2 s and 500000 microseconds. A total of
    // zero means waiting without limit.
    timeout.tv_usec = static_cast<suseconds_t>((seconds - static_cast<float>(timeout.tv_sec)) * kMicrosecondsPerSecond);
    // Each side is skipped only when the other alone was asked for, so Both sets the two, and a
    // failure of the first leaves the second unset.
    return (how == SocketHowTo::Send || setOption(mDescriptor, SOL_SOCKET, SO_RCVTIMEO, timeout)) &&
           (how == SocketHowTo::Receive || setOption(mDescriptor, SOL_SOCKET, SO_SNDTIMEO, timeout));
}

bool Socket::setNonBlock(bool nonBlocking)
{
    int value = nonBlocking;
    return ::ioctl(mDescriptor, FIONBIO, &value) == 0;
}

bool Socket::setReuseable(bool reusable)
{
    // The option is read as an int, and setOption passes the size of its argument, so the bool is
    // widened first.
    return setOption(mDescriptor, SOL_SOCKET, SO_REUSEADDR, int{reusable});
}

bool Socket::setNoDelay(bool noDelay)
{
    return setOption(mDescriptor, IPPROTO_TCP, TCP_NODELAY, int{noDelay});
}

size_t Socket::couldReadBytes() const
{
    int count = 0;
    return ::ioctl(mDescriptor, FIONREAD, &count) == 0 ? static_cast<size_t>(count) : 0;
}

} // namespace velk
