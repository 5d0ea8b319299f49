// What peers on many addresses can do together to a player on another: each test plays an attack from several
// loopback addresses, and shows that the player still gets in each time. Figures go to standard output.

#include "ServerTest.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <thread>

using namespace testing;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

/// The player's own machine, which none of the attackers has.
constexpr const char* kPlayersAddress = "127.0.0.2";

std::string attacker(int number)
{
    return "127.0.8." + std::to_string(number + 1);
}

double millisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

/// False when the server closed the connection instead of answering.
bool answersMalformedLogin(TestClient& client)
try {
    // Before the version check, so that it is refused whatever it holds.
    return client.ask<req_raw_login, res_role_login>("x", "y", "z").result == res_role_login::kVersionError;
} catch (const std::runtime_error&) {
    return false;
}

} // namespace

class CrowdedServer : public ServerTest {
protected:
    static constexpr int kAttackers = 16;

    CrowdedServer() : ServerTest(kLimits) {}

    /// Each address comes back at once to the places it has lost, as long as the server has room for it.
    void holdEveryPlace(size_t placesLeft)
    {
        for (auto& [address, clients] : mAttack)
            std::erase_if(clients, [](const auto& client) { return client->isClosed(); });
        for (int number = 0; placesLeft > attackersOnline(); number = (number + 1) % kAttackers) {
            auto& clients = mAttack[attacker(number)];
            if (clients.size() == kLimits.connectionsPerAddress)
                continue;
            clients.push_back(std::make_unique<TestClient>(
                mServer.address(), [this] { mServer.poll(); }, attacker(number)));
            ASSERT_TRUE(answersMalformedLogin(*clients.back()));
        }
    }

    size_t attackersOnline() const
    {
        size_t count = 0;
        for (const auto& [address, clients] : mAttack)
            count += clients.size();
        return count;
    }

    static constexpr server::Limits kLimits{.connections = 64, .connectionsPerAddress = 4};
    std::map<std::string, std::vector<std::unique_ptr<TestClient>>> mAttack;
};

TEST_F(CrowdedServer, ConnectionsThatFailToLogInMakeWayForAPlayer)
{
    constexpr int kSeconds = 260;
    constexpr int kBetweenPlayers = 20;
    constexpr int kBetweenFailures = 60;
    int admitted = 0;
    int tried = 0;
    for (int second = 0; second < kSeconds; second += kBetweenPlayers) {
        holdEveryPlace(kLimits.connections - admitted);
        ASSERT_EQ(attackersOnline() + admitted, kLimits.connections) << "the server is full";
        if (second % kBetweenFailures == 0) {
            for (auto& [address, clients] : mAttack) {
                for (const auto& client : clients)
                    EXPECT_TRUE(answersMalformedLogin(*client));
            }
        }

        ++tried;
        // Each from a machine of their own, since they stay.
        TestClient& player = mClients.emplace_back(
            mServer.address(), [this] { mServer.poll(); }, "127.0.9." + std::to_string(tried));
        try {
            player.logIn("player " + std::to_string(second));
            ++admitted;
        } catch (const std::runtime_error&) {
        }
        pass(kBetweenPlayers);
    }
    std::cout << "  players who got in beside 16 addresses holding every place: " << admitted << " of " << tried
              << '\n';
    EXPECT_EQ(admitted, tried);
    // None of them made way for the attackers who came back.
    EXPECT_TRUE(std::ranges::none_of(mClients, &TestClient::isClosed));
}

/// A server on its own threads, as players meet it.
class CrowdedThreads : public Test {
protected:
    void serve(const server::Limits& limits)
    {
        mServer.emplace(
            server::Options{.dataFolder = mFolder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES, .limits = limits});
    }

    TestClient& connect(const std::string& source)
    {
        return mClients.emplace_back(
            mServer->address(), [] {}, source);
    }

    TempFolder mFolder;
    std::optional<server::LocalServer> mServer;
    std::list<TestClient> mClients;
};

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

TEST_F(CrowdedThreads, AddressesThatFailOftenWaitBehindAPlayerForTheirPasswordChecks)
{
    constexpr int kGuessers = 12;
    constexpr int kRounds = 3;
    // One thread and no delays make the checks as scarce, and the guessers as quick, as they can be.
    serve({.passwordThreads = 1, .freeWrongPasswords = 1'000'000});
    TestClient& owner = connect(kPlayersAddress);
    owner.checkVersion();
    ASSERT_EQ((owner.ask<req_rawreg, res_rawreg>("amelia", "secret1", "phone").result), kResultOk);

    std::vector<TestClient*> guessers;
    for (int i = 0; i < kGuessers; ++i) {
        guessers.push_back(&connect(attacker(i)));
        guessers.back()->checkVersion();
    }
    const auto guessAll = [&] {
        for (TestClient* guesser : guessers)
            guesser->send<req_raw_login>("amelia", "guess12", "phone");
    };
    const auto hearAll = [&] {
        for (TestClient* guesser : guessers)
            EXPECT_EQ(guesser->take<res_role_login>().result, res_role_login::kWrongCredentials);
    };
    // Once each, so that every guesser's address has failed before the player comes.
    guessAll();
    hearAll();

    // Behind them all, the player would wait as long as they do in every round; ahead of them, for one or two checks.
    // The best round counts, since a loaded machine may hold up any one of them.
    double bestShare = 1;
    for (int round = 0; round < kRounds; ++round) {
        // Connected first, so that only the checks are timed.
        TestClient& player = connect(kPlayersAddress);
        player.checkVersion();
        const auto start = SteadyClock::now();
        guessAll();
        const auto reply = player.ask<req_raw_login, res_role_login>("amelia", "secret1", "phone");
        const double playerWaited = millisecondsSince(start);
        hearAll();
        const double guessersWaited = millisecondsSince(start);
        EXPECT_EQ(reply.result, kResultOk);
        std::cout << "  milliseconds for the player's login, beside 12 guessers' " << guessersWaited << ": "
                  << playerWaited << '\n';
        bestShare = std::min(bestShare, playerWaited / guessersWaited);
    }
    EXPECT_LT(bestShare, 1.0 / 3);
}
