#pragma once

#include <atomic>
#include <cstddef>

namespace velk {

// The values of these five are the operating system's.
enum class AddressFamily { None = 0, IPv4 = 2, IPv6 = 10 };
enum class SocketType { Stream = 1 };
enum class IPProtocolType { Default = 0 };
enum class SocketHowTo { Receive = 0, Send = 1, Both = 2 };
enum class MsgWay { Normal = 0, OutOfBand = 1 };

/// Owns one socket descriptor and remembers whether it is connected. A failure is a false or 0 result, never a retry.
///
/// One thread may receive while another sends or shuts down. Nobody may close the socket until both are done.
class Socket {
public:
    Socket() = default;
    /// Takes over a connected descriptor.
    Socket(int descriptor, AddressFamily family, SocketType type, IPProtocolType protocol);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Closes the previous descriptor, if any, and makes a new one.
    bool open(AddressFamily family, SocketType type, IPProtocolType protocol);
    bool close();
    bool shutdown(SocketHowTo how);

    /// One system call each. They return the bytes moved; after a 0, isConnect() tells a time-out from a lost peer.
    long receive(char* buffer, size_t size, MsgWay way = MsgWay::Normal);
    long send(const char* data, size_t size, MsgWay way = MsgWay::Normal);
    /// Maps the result of a receive or send call, with its errno, as those two do.
    long checkStreamResult(long result);

    bool send_oob(char byte);
    bool recv_oob(char& byte);

    bool setTimeout(float seconds, SocketHowTo how);
    bool setNonBlock(bool nonBlocking);
    bool setReuseable(bool reusable);
    /// Sends small writes at once, without waiting for earlier ones to be acknowledged.
    bool setNoDelay(bool noDelay);

    /// The bytes waiting to be read.
    size_t couldReadBytes() const;

    bool isConnect() const { return mConnected; }
    bool isValid() const { return mDescriptor != kNoDescriptor; }
    int native() const { return mDescriptor; }
    AddressFamily getAddrType() const { return mFamily; }
    SocketType getSocketType() const { return mType; }
    IPProtocolType getProtocolType() const { return mProtocol; }

protected:
    void setConnected(bool connected) { mConnected = connected; }

private:
    static constexpr int kNoDescriptor = -1;

    int mDescriptor = kNoDescriptor;
    AddressFamily mFamily = AddressFamily::None;
    SocketType mType = SocketType::Stream;
    IPProtocolType mProtocol = IPProtocolType::Default;
    std::atomic<bool> mConnected = false;
};

} // namespace velk
