#pragma once

/// The far end of real loopback connections.

#include "protocol/Wire.h"

#include "velk/Socket.h"

#include <functional>

/// Names that the resolver of this test program answers by itself, whatever the machine's hosts file says.
inline constexpr const char* kIPv6Host = "ipv6.test";
inline constexpr const char* kBothFamiliesHost = "both.test";
inline constexpr const char* kUnknownHost = "unknown.test";

/// Polls until the condition holds. False after a time that only a real failure reaches.
bool eventually(const std::function<bool()>& condition);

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
    void write(const WireBytes& bytes);
    /// Shorter than `size` when the other side has closed.
    WireBytes read(size_t size);
    void close() { mConnection.reset(); }
    velk::Socket& connection() { return *mConnection; }

private:
    velk::Socket mListener;
    uint16_t mPort = 0;
    std::unique_ptr<velk::Socket> mConnection;
};

/// Collects the log's lines while it lives.
class LoggedLines {
public:
    LoggedLines();
    ~LoggedLines();

    std::vector<std::string> lines;
};
