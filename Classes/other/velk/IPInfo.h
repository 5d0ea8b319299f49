#pragma once

#include <string>

struct addrinfo;

namespace velk {

/// The addresses that a host name resolved to, of any family.
class IPInfo {
public:
    IPInfo() = default;
    ~IPInfo();
    IPInfo(const IPInfo&) = delete;
    IPInfo& operator=(const IPInfo&) = delete;

    /// Replaces the list; a failure leaves it empty. Returns the resolver's code, 0 on success. Blocks.
    int setHostAddress(const std::string& host, const std::string& service = {}, const addrinfo* hints = nullptr);
    void cleanAddress();

    bool isValidAddress() const { return mAddresses != nullptr; }
    /// The family of the first address, or 0.
    int getDefaultAF() const;
    bool isIPv4() const;
    bool isIPv6() const;

    /// The first address of a family, or null.
    const addrinfo* find(int family) const;

    /// The numeric text of an entry's address; empty for null.
    static std::string GetAddressString(const addrinfo* entry);

private:
    addrinfo* mAddresses = nullptr;
};

} // namespace velk
