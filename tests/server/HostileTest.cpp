// What one misbehaving peer can do to the players who share a server: each test plays an attack, and shows that the
// others still get in. Figures go to standard output.

#include "Crowd.h"
#include "ServerTest.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

using namespace testing;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

/// Another machine, as far as the server can tell.
constexpr const char* kNeighbour = "127.0.0.2";

double millisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

void report(const std::string& figure, double value)
{
    std::cout << "  " << figure << ": " << value << '\n';
}

} // namespace

class Hostile : public ServerTest {
protected:
    TestClient& connectFrom(const std::string& source)
    {
        return mClients.emplace_back(
            mServer.address(), [this] { mServer.poll(); }, source);
    }

    res_role_login ownLogin(TestClient& client, const char* password)
    {
        return client.ask<req_raw_login, res_role_login>("amelia", password, "phone");
    }

    const server::Limits mLimits;
};

TEST_F(Hostile, IdleConnectionsOfOneAddressLockOnlyItselfOutAndOnlyForAWhile)
{
    constexpr size_t kIdle = 500;
    for (size_t i = 0; i < kIdle; ++i)
        connect();
    const auto closed = std::ranges::count_if(mClients, &TestClient::isClosed);
    report("idle connections kept", double(kIdle - closed));
    EXPECT_EQ(size_t(closed), kIdle - mLimits.connectionsPerAddress);

    TestClient& neighbour = connectFrom(kNeighbour);
    neighbour.logIn("neighbour");
    EXPECT_NE(neighbour.id, 0u);

    pass(int(mLimits.loginTime.count()) + 1);
    EXPECT_TRUE(std::all_of(mClients.begin(), std::next(mClients.begin(), kIdle), std::mem_fn(&TestClient::isClosed)));
    EXPECT_FALSE(neighbour.isClosed());
    tourist("phone");
}

TEST_F(Hostile, NeitherRefusedLoginsNorHeartbeatsGiveMoreTimeToLogIn)
{
    TestClient& refused = connect();
    TestClient& registered = connect();
    refused.checkVersion();
    registered.checkVersion();
    pass(int(mLimits.loginTime.count()) - 2);
    EXPECT_EQ(ownLogin(refused, "short").result, res_role_login::kWrongLength);
    EXPECT_EQ(ownLogin(refused, "nothing1").result, res_role_login::kWrongCredentials);
    EXPECT_EQ((refused.ask<req_rawreg, res_rawreg>("x", "y", "phone").result), res_rawreg::kWrongLength);
    refused.ask<req_heartbeat, res_heartbeat>();
    // The client logs in only once the player has read that the account is made.
    EXPECT_EQ((registered.ask<req_rawreg, res_rawreg>("amelia", "secret1", "phone").result), kResultOk);
    pass(1);
    EXPECT_FALSE(refused.isClosed());
    pass(2);
    EXPECT_TRUE(refused.getsClosed());
    EXPECT_FALSE(registered.isClosed());
}

TEST_F(Hostile, AnAddressMakesSoManyAccountsAnHour)
{
    constexpr int kGuests = 2000;
    const auto start = SteadyClock::now();
    int made = 0;
    for (int guest = 0; guest < kGuests; ++guest) {
        TestClient client(mServer.address(), [this] { mServer.poll(); });
        client.checkVersion();
        made += client.ask<req_tourist_login, res_role_login>("guest " + std::to_string(guest)).result == kResultOk;
    }
    report("guest accounts made of 2000", made);
    report("seconds for 2000 guests", millisecondsSince(start) / 1000);
    EXPECT_EQ(made, mLimits.accountsPerAddress);

    TestClient& neighbour = connectFrom(kNeighbour);
    neighbour.logIn("neighbour");
    pass(int(std::chrono::seconds(mLimits.accountWindow).count()));
    tourist("one more guest");
}

TEST_F(Hostile, WrongPasswordsOfOneAddressComeBackEverMoreSlowly)
{
    TestClient& owner = connect();
    owner.checkVersion();
    ASSERT_EQ((owner.ask<req_rawreg, res_rawreg>("amelia", "secret1", "phone").result), kResultOk);

    const auto answeredAfter = [&](TestClient& client, const char* password) {
        client.send<req_raw_login>("amelia", password, "phone");
        for (int tenths = 0; tenths < 100; ++tenths) {
            if (std::ranges::count(client.pendingIds(), res_role_login::kId) > 0)
                return std::pair(tenths, client.take<res_role_login>().result);
            mClock.advanceSeconds(0.1);
            mServer.tick();
        }
        return std::pair(-1, uint8_t(0));
    };

    TestClient& guesser = connect();
    guesser.checkVersion();
    std::vector<int> tenths;
    for (int guess = 0; guess < 8; ++guess)
        tenths.push_back(answeredAfter(guesser, "guess12").first);
    EXPECT_THAT(tenths, ElementsAre(0, 0, 0, 0, 0, 5, 10, 20));

    // The neighbour's wrong passwords are their own; the guesser waits also for the right one.
    TestClient& neighbour = connectFrom(kNeighbour);
    neighbour.checkVersion();
    EXPECT_EQ(answeredAfter(neighbour, "guess12"), std::pair(0, uint8_t(res_role_login::kWrongCredentials)));
    EXPECT_EQ(answeredAfter(guesser, "secret1"), std::pair(40, uint8_t(kResultOk)));
}

TEST_F(Hostile, ASecondLoginBeforeTheFirstIsCheckedClosesTheConnection)
{
    TestClient& client = connect();
    client.checkVersion();
    for (int guess = 0; guess < mLimits.freeWrongPasswords; ++guess)
        ownLogin(client, "guess12");
    client.send<req_raw_login>("amelia", "guess12", "phone");
    client.send<req_raw_login>("amelia", "guess12", "phone");
    EXPECT_TRUE(client.getsClosed());
}

/// A server on its own threads, as players meet it.
using HostileThreaded = crowd::CrowdedThreads;

TEST_F(HostileThreaded, WrongPasswordsHoldUpNoOtherPlayer)
{
    constexpr int kGuessers = 32;
    const server::Limits limits;
    serve(limits);
    TestClient& player = connect(kNeighbour);
    player.logIn("player");
    player.ask<req_bind_tourist, res_bind_tourist>("amelia", "secret1");

    // Each from an address of its own, so that every guess is hashed and none waits for an earlier failure.
    std::vector<TestClient*> guessers;
    for (int i = 0; i < kGuessers; ++i) {
        guessers.push_back(&connect("127.0.1." + std::to_string(i + 1)));
        guessers.back()->checkVersion();
    }
    std::vector<double> heartbeats;
    for (int round = 0; round < limits.freeWrongPasswords; ++round) {
        for (TestClient* guesser : guessers)
            guesser->send<req_raw_login>("amelia", "guess12", "phone");
        const auto start = SteadyClock::now();
        player.ask<req_heartbeat, res_heartbeat>();
        heartbeats.push_back(millisecondsSince(start));
        for (TestClient* guesser : guessers)
            EXPECT_EQ(guesser->take<res_role_login>().result, res_role_login::kWrongCredentials);
    }
    std::ranges::sort(heartbeats);
    report("slowest heartbeat in milliseconds, beside 32 guessers", heartbeats.back());
    report("middle heartbeat in milliseconds", heartbeats[heartbeats.size() / 2]);
    // Hashing on the hall's thread held every heartbeat up for more than a second; the middle one is spared a busy
    // machine's hiccups.
    EXPECT_LT(heartbeats[heartbeats.size() / 2], 500);
}

/// True once the peer has closed the connection, after what it may have answered.
bool isClosedByPeer(int socket)
{
    pollfd readable{socket, POLLIN, 0};
    char bytes[512];
    while (poll(&readable, 1, 100) > 0) {
        if (recv(socket, bytes, sizeof bytes, MSG_DONTWAIT) <= 0)
            return true;
    }
    return false;
}

TEST_F(HostileThreaded, SlowSendersHoldNoGateWorkerPastTheirDeadline)
{
    constexpr int kSenders = 8;
    constexpr auto kRequestTime = 3s;
    serve({.requestTime = kRequestTime});
    std::vector<int> senders;
    // From another machine than the player's, whose requests would otherwise wait for these.
    for (int i = 0; i < kSenders; ++i) {
        senders.push_back(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in self{AF_INET, 0, {inet_addr(kNeighbour)}};
        const sockaddr_in gate{AF_INET, htons(2004), {inet_addr(mServer->address().c_str())}};
        ASSERT_EQ(bind(senders.back(), reinterpret_cast<const sockaddr*>(&self), sizeof self), 0);
        ASSERT_EQ(::connect(senders.back(), reinterpret_cast<const sockaddr*>(&gate), sizeof gate), 0);
    }

    const std::string request = "GET /words HTTP/1.1\r\n";
    const auto start = SteadyClock::now();
    std::optional<double> answered;
    for (size_t byte = 0; millisecondsSince(start) < 1000 * (kRequestTime.count() + 1); ++byte) {
        for (const int sender : senders)
            send(sender, &request[byte % request.size()], 1, MSG_NOSIGNAL);
        if (!answered) {
            httplib::Client http(mServer->address(), 2004);
            if (const httplib::Result words = http.Get("/words"); words && words->status == server::Gate::kOk)
                answered = millisecondsSince(start);
        }
        std::this_thread::sleep_for(500ms);
    }
    ASSERT_TRUE(answered);
    report("milliseconds until a player's page came, beside 8 slow senders", *answered);
    EXPECT_LT(*answered, 1000.0 * kRequestTime.count());
    for (const int sender : senders) {
        EXPECT_TRUE(isClosedByPeer(sender));
        close(sender);
    }
}

TEST_F(HostileThreaded, AGateRequestsHeadMustComeSoonerThanItsBody)
{
    constexpr auto kPatience = 10s;
    // Far apart, so that the test tells them apart on a busy machine.
    serve({.headTime = 1s, .requestTime = 60s});
    const int head = crowd::gateSocketFrom(kNeighbour, mServer->address());
    const int body = crowd::gateSocketFrom(kNeighbour, mServer->address());
    const std::string start = "POST /avatars/upload.php HTTP/1.1\r\nHost: gate\r\nContent-Length: 1000\r\n\r\n";
    send(body, start.data(), start.size(), MSG_NOSIGNAL);

    const std::string request = "GET /words HTTP/1.1\r\n";
    const auto begun = SteadyClock::now();
    bool headGivenUp = false;
    for (size_t byte = 0; !headGivenUp && SteadyClock::now() - begun < kPatience; ++byte) {
        send(head, &request[byte % request.size()], 1, MSG_NOSIGNAL);
        send(body, "a", 1, MSG_NOSIGNAL);
        headGivenUp = isClosedByPeer(head);
    }
    report("milliseconds until a head that came a byte at a time was given up", millisecondsSince(begun));
    EXPECT_TRUE(headGivenUp);
    EXPECT_FALSE(isClosedByPeer(body));
    close(head);
    close(body);
}

TEST(HostileFolder, TheDatabaseIsTheOwnersAlone)
{
    const TempFolder folder;
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    // As an earlier run would have left them.
    for (const char* name : {"hall.sqlite-wal", "hall.sqlite-shm"})
        close(open(folder.path(name).c_str(), O_CREAT | O_WRONLY, 0644));
    {
        server::LocalServer server({.dataFolder = folder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES});
        TestClient(server.address(), [] {}).logIn("phone");
        for (const char* name : {"hall.sqlite", "hall.sqlite-wal", "hall.sqlite-shm"}) {
            struct stat status {};
            ASSERT_EQ(stat(folder.path(name).c_str(), &status), 0) << name;
            EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
        }
    }
}
