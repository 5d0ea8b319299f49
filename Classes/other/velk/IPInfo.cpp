/*
 * Owns one list from the system resolver. setHostAddress() frees the old list before it asks for a
 * new one, and the other methods read what it kept. An entry from find() points into that list, so
 * it is gone after the next setHostAddress() or cleanAddress(), or with the object.
 */
#include "velk/IPInfo.h"

#include <netdb.h>

namespace velk {

IPInfo::~IPInfo()
{
    cleanAddress();
}

int IPInfo::setHostAddress(const std::string& host, const std::string& service, const addrinfo* hints)
{
    cleanAddress();
    addrinfo* addresses = nullptr;
    const int code = ::getaddrinfo(host.c_str(), service.empty() ? nullptr : service.c_str(), hints, &addresses);
    if (code == 0)
        mAddresses = addresses;
    return code;
}

void IPInfo::cleanAddress()
{
    if (mAddresses)
        ::freeaddrinfo(mAddresses);
    // Keeps the destructor from freeing the same list again.
    mAddresses = nullptr;
}

int IPInfo::getDefaultAF() const
{
    return mAddresses ? mAddresses->ai_family : AF_UNSPEC;
}

bool IPInfo::isIPv4() const
{
    return getDefaultAF() == AF_INET;
}

bool IPInfo::isIPv6() const
{
    return getDefaultAF() == AF_INET6;
}

const addrinfo* IPInfo::find(int family) const
{
    const addrinfo* entry = mAddresses;
    while (entry && entry->ai_family != family)
        entry = entry->ai_next;
    return entry;
}

std::string IPInfo::GetAddressString(const addrinfo* entry)
{
    char text[NI_MAXHOST];
    // NI_NUMERICHOST writes the address in digits and so avoids a reverse name lookup.
    if (!entry || ::getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return text;
}

} // namespace velk
