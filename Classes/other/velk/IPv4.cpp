/*
 * Holds an address and a port in network byte order and converts where they enter or leave. Host
 * names and dotted text are resolved through a short-lived IPInfo; a failed lookup stores
 * kInvalidIp.
 */
#include "velk/IPv4.h"

#include "velk/IPInfo.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <bit>

namespace velk {

std::string GetStringByIp(uint32_t address)
{
    char text[INET_ADDRSTRLEN];
    return ::inet_ntop(AF_INET, &address, text, sizeof text);
}

uint32_t GetIpByName(const char* name)
{
    // Limited to this family, a successful lookup has an IPv4 entry, which the unchecked find()
    // below relies on.
    const addrinfo hints{.ai_family = AF_INET};
    IPInfo info;
    if (!name || info.setHostAddress(name, {}, &hints) != 0)
        return kInvalidIp;
    return reinterpret_cast<const sockaddr_in*>(info.find(AF_INET)->ai_addr)->sin_addr.s_addr;
}

IPv4::IPv4(const std::string& host, uint16_t port)
{
    setHostAddress(host);
    setPortLocalValue(port);
}

void IPv4::setHostAddress(const std::string& host)
{
    mAddress = GetIpByName(host.c_str());
}

void IPv4::setAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    // The array fixes the order in memory, so a is the first byte on any machine, as network order
    // requires.
    mAddress = std::bit_cast<uint32_t>(std::array{a, b, c, d});
}

void IPv4::setPortLocalValue(uint16_t port)
{
    mPort = htons(port);
}

uint16_t IPv4::getPortLocalValue() const
{
    return ntohs(mPort);
}

} // namespace velk
