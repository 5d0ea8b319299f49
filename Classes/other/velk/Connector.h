#pragma once

#include "velk/Socket.h"

#include <cstdint>

namespace velk {

class IPInfo;
class IPv4;

/// A socket that makes outgoing connections. Open it first; each connect is one blocking attempt.
class Connector : public Socket {
public:
    /// Tries the first address that is of the socket's family, and no other.
    bool connect(const IPInfo& info, uint16_t port);
    bool connect(const IPv4& address);

private:
    bool beginConnect();
    template <class Address>
    bool connectTo(const Address& address);
};

} // namespace velk
