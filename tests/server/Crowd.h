/// What the tests of crowds share: the attackers' addresses and the player's, a server on its own threads, and the
/// order in which replies come to several clients.
#pragma once

#include "Protocol/CoreMessages.h"
#include "TestClient.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace crowd {

using SteadyClock = std::chrono::steady_clock;

/// The player's own machine, which none of the attackers has.
inline constexpr const char* kPlayersAddress = "127.0.0.2";

inline std::string attacker(int number)
{
    return "127.0.8." + std::to_string(number + 1);
}

inline double millisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

/// As a real network's segments, and a receive buffer that takes in little of an answer: on loopback's own, the
/// kernel takes in a whole answer at once.
struct Window {
    int segment;
    int receiveBuffer;
};
inline constexpr Window kSmallWindow{1460, 4 << 10};

/// A socket to the overseas gate, from that address.
inline int gateSocketFrom(const std::string& source, const std::string& gate, std::optional<Window> window = {})
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (window) {
        setsockopt(connection, IPPROTO_TCP, TCP_MAXSEG, &window->segment, sizeof window->segment);
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &window->receiveBuffer, sizeof window->receiveBuffer);
    }
    const sockaddr_in self{AF_INET, 0, {inet_addr(source.c_str())}};
    const sockaddr_in peer{AF_INET, htons(2004), {inet_addr(gate.c_str())}};
    if (bind(connection, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
        ::connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
        throw std::runtime_error("cannot reach the gate from " + source);
    return connection;
}

/// How long a player's request may take: the client gives up after twice as long.
inline constexpr auto kPatience = std::chrono::seconds(5);

/// Milliseconds until the gate answered the player's request with that status, or none if it did not in time.
inline std::optional<double> gateAnswer(const std::string& gate, const std::string& request, int status)
{
    const int connection = gateSocketFrom(kPlayersAddress, gate);
    const auto start = SteadyClock::now();
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd readable{connection, POLLIN, 0};
    const std::string expected = "HTTP/1.1 " + std::to_string(status);
    std::string head(expected.size(), '\0');
    const bool came = poll(&readable, 1, int(std::chrono::milliseconds(kPatience).count())) > 0 &&
                      recv(connection, head.data(), head.size(), MSG_WAITALL) == ssize_t(head.size());
    close(connection);
    return came && head == expected ? std::optional(millisecondsSince(start)) : std::nullopt;
}

/// Tells which of several clients is the next to hear from the server, in the order in which the server sent: the
/// kernel queues sockets as their bytes arrive, however late the test looks. Frames that a client has read in
/// already are not seen.
class ArrivalOrder {
public:
    explicit ArrivalOrder(const std::vector<TestClient*>& clients) : mPoll(epoll_create1(0))
    {
        for (TestClient* client : clients)
            watch(*client);
    }
    ~ArrivalOrder() { close(mPoll); }
    ArrivalOrder(const ArrivalOrder&) = delete;
    ArrivalOrder& operator=(const ArrivalOrder&) = delete;

    void watch(TestClient& client)
    {
        epoll_event event{.events = EPOLLIN, .data = {.ptr = &client}};
        epoll_ctl(mPoll, EPOLL_CTL_ADD, client.descriptor(), &event);
    }
    void forget(TestClient& client) { epoll_ctl(mPoll, EPOLL_CTL_DEL, client.descriptor(), nullptr); }

    /// Null when nobody hears anything within `patience`.
    TestClient* next(std::chrono::milliseconds patience = std::chrono::seconds(60))
    {
        epoll_event event{};
        return epoll_wait(mPoll, &event, 1, int(patience.count())) == 1 ? static_cast<TestClient*>(event.data.ptr)
                                                                        : nullptr;
    }

private:
    const int mPoll;
};

/// Each client has sent a request: once the heartbeat that follows it is answered, the server has taken the request
/// in, since it handles a connection's frames in order.
inline void settle(const std::vector<TestClient*>& clients)
{
    for (TestClient* client : clients)
        client->send<req_heartbeat>();
    for (TestClient* client : clients)
        client->take<res_heartbeat>();
}

/// A server on its own threads, as players meet it.
class CrowdedThreads : public testing::Test {
protected:
    void serve(const server::Limits& limits = {})
    {
        mServer.emplace(
            server::Options{.dataFolder = mFolder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES, .limits = limits});
    }

    TestClient& connect(const std::string& source = "")
    {
        return mClients.emplace_back(
            mServer->address(), [] {}, source);
    }

    TempFolder mFolder;
    std::optional<server::LocalServer> mServer;
    std::list<TestClient> mClients;
};

} // namespace crowd
