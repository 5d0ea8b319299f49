/// The far end of real loopback connections.
#pragma once

#include "velk/IPInfo.h"
#include "velk/Socket.h"

#include <netdb.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

/// The IPv6 loopback, to the resolver of the network tests.
inline constexpr const char* kIPv6Host = "ipv6.test";

/// Polls until the condition holds. False after a time that only a real failure reaches.
inline bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

/// Listens on a free port, and talks to the connection that it accepted last.
class LoopbackPeer {
public:
    explicit LoopbackPeer(velk::AddressFamily family = velk::AddressFamily::IPv4);

    /// False where the machine lacks the family.
    bool isListening() const { return mPort != 0; }
    uint16_t port() const { return mPort; }
    /// As Client::doConnect takes it.
    std::string address() const;

    void accept();
    void write(const std::vector<uint8_t>& bytes);
    /// Shorter than `size` when the other side has closed.
    std::vector<uint8_t> read(size_t size);
    void close() { mConnection.reset(); }
    velk::Socket& connection() { return *mConnection; }

private:
    velk::Socket mListener;
    uint16_t mPort = 0;
    std::unique_ptr<velk::Socket> mConnection;
};

inline LoopbackPeer::LoopbackPeer(velk::AddressFamily family)
{
    velk::IPInfo loopback;
    loopback.setHostAddress(family == velk::AddressFamily::IPv6 ? "::1" : "127.0.0.1");
    const addrinfo* entry = loopback.find(int(family));
    if (!entry || !mListener.open(family, velk::SocketType::Stream, velk::IPProtocolType::Default) ||
        ::bind(mListener.native(), entry->ai_addr, entry->ai_addrlen) != 0 || ::listen(mListener.native(), 1) != 0)
        return;

    // The port is at the same offset in both families.
    sockaddr_in6 bound{};
    socklen_t size = sizeof bound;
    ::getsockname(mListener.native(), reinterpret_cast<sockaddr*>(&bound), &size);
    mPort = ntohs(bound.sin6_port);
}

inline std::string LoopbackPeer::address() const
{
    const std::string host = mListener.getAddrType() == velk::AddressFamily::IPv6 ? kIPv6Host : "127.0.0.1";
    return host + ":" + std::to_string(mPort);
}

inline void LoopbackPeer::accept()
{
    mConnection =
        std::make_unique<velk::Socket>(::accept(mListener.native(), nullptr, nullptr), mListener.getAddrType(),
                                       velk::SocketType::Stream, velk::IPProtocolType::Default);
    mConnection->setNoDelay(true);
}

inline void LoopbackPeer::write(const std::vector<uint8_t>& bytes)
{
    for (size_t sent = 0; sent < bytes.size() && mConnection->isConnect();)
        sent += mConnection->send(reinterpret_cast<const char*>(bytes.data()) + sent, bytes.size() - sent);
}

inline std::vector<uint8_t> LoopbackPeer::read(size_t size)
{
    std::vector<uint8_t> bytes(size);
    size_t received = 0;
    while (received < size && mConnection->isConnect())
        received += mConnection->receive(reinterpret_cast<char*>(bytes.data()) + received, size - received);
    bytes.resize(received);
    return bytes;
}
