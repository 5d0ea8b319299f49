#include "protocol/network/Loopback.h"

#include "velk/IPInfo.h"
#include "velk/Log.h"

#include <netdb.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using namespace velk;

// The program is linked with --wrap=getaddrinfo.
extern "C" int __real_getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** list);

extern "C" int __wrap_getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** list)
{
    const std::string_view name = host;
    if (name == kUnknownHost)
        return EAI_NONAME;
    if (name == kBothFamiliesHost) {
        const addrinfo anyFamily{};
        return __real_getaddrinfo(nullptr, "0", &anyFamily, list);
    }
    return __real_getaddrinfo(name == kIPv6Host ? "::1" : host, service, hints, list);
}

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

LoopbackPeer::LoopbackPeer(AddressFamily family)
{
    IPInfo loopback;
    loopback.setHostAddress(family == AddressFamily::IPv6 ? "::1" : "127.0.0.1");
    const addrinfo* entry = loopback.find(int(family));
    if (!entry || !mListener.open(family, SocketType::Stream, IPProtocolType::Default) ||
        ::bind(mListener.native(), entry->ai_addr, entry->ai_addrlen) != 0 || ::listen(mListener.native(), 1) != 0)
        return;

    // The port is at the same offset in both families.
    sockaddr_in6 bound{};
    socklen_t size = sizeof bound;
    ::getsockname(mListener.native(), reinterpret_cast<sockaddr*>(&bound), &size);
    mPort = ntohs(bound.sin6_port);
}

std::string LoopbackPeer::address() const
{
    const std::string host = mListener.getAddrType() == AddressFamily::IPv6 ? kIPv6Host : "127.0.0.1";
    return host + ":" + std::to_string(mPort);
}

void LoopbackPeer::accept()
{
    mConnection = std::make_unique<Socket>(::accept(mListener.native(), nullptr, nullptr), mListener.getAddrType(),
                                           SocketType::Stream, IPProtocolType::Default);
    mConnection->setNoDelay(true);
}

void LoopbackPeer::write(const WireBytes& bytes)
{
    for (size_t sent = 0; sent < bytes.size() && mConnection->isConnect();)
        sent += mConnection->send(reinterpret_cast<const char*>(bytes.data()) + sent, bytes.size() - sent);
}

WireBytes LoopbackPeer::read(size_t size)
{
    WireBytes bytes(size);
    size_t received = 0;
    while (received < size && mConnection->isConnect())
        received += mConnection->receive(reinterpret_cast<char*>(bytes.data()) + received, size - received);
    bytes.resize(received);
    return bytes;
}

LoggedLines::LoggedLines()
{
    Log::setSink([this](Log::Priority, std::string_view, std::string_view line) { lines.emplace_back(line); });
}

LoggedLines::~LoggedLines()
{
    Log::setSink({});
}
