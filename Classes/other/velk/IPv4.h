#pragma once

#include <cstdint>
#include <string>

namespace velk {

inline constexpr uint32_t kInvalidIp = 0xFFFFFFFF;

/// The dotted text of an address in network byte order.
std::string GetStringByIp(uint32_t address);
/// The first IPv4 address of a host name or dotted text, in network byte order, or kInvalidIp. Blocks.
uint32_t GetIpByName(const char* name);

/// An IPv4 address and a port.
class IPv4 {
public:
    IPv4(const std::string& host, uint16_t port);

    void setHostAddress(const std::string& host);
    void setAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    bool isValidAddress() const { return mAddress != kInvalidIp; }
    std::string getAddressString() const { return GetStringByIp(mAddress); }

    /// The port in the machine's own byte order.
    void setPortLocalValue(uint16_t port);
    uint16_t getPortLocalValue() const;

    uint32_t networkAddress() const { return mAddress; }
    uint16_t networkPort() const { return mPort; }

private:
    uint32_t mAddress = kInvalidIp;
    uint16_t mPort = 0;
};

} // namespace velk
