// What peers on many addresses can do together to the gate: each test plays an attack from several loopback
// addresses, and shows that a player on another is still answered. Figures go to standard output.

#include "Crowd.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <thread>

using namespace testing;
using namespace crowd;
using namespace std::chrono_literals;

namespace {

/// A socket to the overseas gate, from that address.
int gateSocketFrom(const std::string& source, const std::string& gate)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in self{AF_INET, 0, {inet_addr(source.c_str())}};
    const sockaddr_in peer{AF_INET, htons(2004), {inet_addr(gate.c_str())}};
    if (bind(connection, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
        ::connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
        throw std::runtime_error("cannot reach the gate from " + source);
    return connection;
}

/// Milliseconds until the word list came, or none if it did not come in time.
std::optional<double> fetchWords(int connection, std::chrono::milliseconds patience)
{
    const std::string request = "GET /words HTTP/1.1\r\nHost: gate\r\n\r\n";
    const auto start = SteadyClock::now();
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd readable{connection, POLLIN, 0};
    char head[12] = {};
    if (poll(&readable, 1, int(patience.count())) <= 0 || recv(connection, head, sizeof head, MSG_WAITALL) <= 0)
        return std::nullopt;
    return std::string_view(head, sizeof head) == "HTTP/1.1 200" ? std::optional(millisecondsSince(start))
                                                                 : std::nullopt;
}

} // namespace

TEST_F(CrowdedThreads, SlowSendersOfAFewAddressesWaitBehindThemselvesAtTheGate)
{
    constexpr int kAddresses = 3;
    constexpr int kSendersEach = 64;
    constexpr int kPlayers = 5;
    constexpr auto kPatience = 1500ms;
    serve({.requestTime = 5s});
    std::vector<int> senders;
    for (int i = 0; i < kAddresses * kSendersEach; ++i) {
        senders.push_back(gateSocketFrom(attacker(i % kAddresses), mServer->address()));
        send(senders.back(), "GET /wo", 7, MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(200ms);

    std::vector<double> waits;
    for (int i = 0; i < kPlayers; ++i) {
        const int player = gateSocketFrom(kPlayersAddress, mServer->address());
        const std::optional<double> waited = fetchWords(player, kPatience);
        close(player);
        EXPECT_TRUE(waited) << "player " << i << " got no word list";
        waits.push_back(waited.value_or(double(kPatience.count())));
        std::this_thread::sleep_for(100ms);
    }
    std::ranges::sort(waits);
    std::cout << "  slowest word list in milliseconds (1500: none), beside 192 slow senders of 3 addresses: "
              << waits.back() << '\n';
    // The attackers' own requests still wait behind their slow ones: the attack was on.
    const int more = gateSocketFrom(attacker(0), mServer->address());
    EXPECT_FALSE(fetchWords(more, 500ms));
    close(more);
    for (const int sender : senders)
        close(sender);
}
