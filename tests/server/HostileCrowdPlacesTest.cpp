// What peers on many addresses can do together to the game's places: each test fills the server from many loopback
// addresses, and judges who makes way for whom and whether players of other addresses get in. Figures go to standard
// output.

#include "Crowd.h"
#include "ServerTest.h"

#include "Protocol/CarMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"
#include "server/net/ServerFull.h"

#include <iostream>

using namespace testing;

namespace {

constexpr const char* kPassword = "secret1";

/// The machine of a player who has none of the crowd's.
std::string playersAddress(int number)
{
    return "127.2.0." + std::to_string(number + 1);
}

std::string accountOf(int player)
{
    return "player" + std::to_string(player + 1);
}

} // namespace

class FullServer : public ServerTest {
protected:
    explicit FullServer(const server::Limits& limits) : ServerTest(limits) {}

    TestClient& from(const std::string& address)
    {
        return mClients.emplace_back(
            mServer.address(), [this] { mServer.poll(); }, address);
    }

    /// A tourist of a device of its own. Null when the server closed the connection instead.
    TestClient* touristFrom(const std::string& address)
    try {
        TestClient& client = from(address);
        client.logIn(address + " device " + std::to_string(++mDevices));
        return &client;
    } catch (const std::runtime_error&) {
        return nullptr;
    }

    /// Accounts made before the crowd came, by players who then left.
    void signUpPlayers(int count)
    {
        for (int player = 0; player < count; ++player) {
            TestClient& client = from(playersAddress(player));
            client.checkVersion();
            ASSERT_EQ((client.ask<req_rawreg, res_rawreg>(accountOf(player), kPassword, "phone").result), kResultOk);
        }
        restart();
    }

    /// Whether the player got in, and stays.
    bool logsIn(TestClient& client, int player)
    try {
        client.checkVersion();
        const auto reply = client.ask<req_raw_login, res_role_login>(accountOf(player), kPassword, "phone");
        return reply.result == kResultOk && !client.isClosed();
    } catch (const std::runtime_error&) {
        return false;
    }

    /// Whether the client heard that the server is full, in the alert that offers to start again, before it was
    /// closed.
    static bool toldFull(TestClient& client, std::initializer_list<std::string_view> texts)
    try {
        const auto notice = client.take<ntf_interrupt_client>();
        return notice.kind == ntf_interrupt_client::kOffersRestart &&
               std::ranges::all_of(texts,
                                   [&](std::string_view text) { return notice.text.find(text) != std::string::npos; });
    } catch (const std::runtime_error&) {
        return false;
    }

    static size_t closedAmong(const std::vector<TestClient*>& clients)
    {
        return size_t(std::ranges::count_if(clients, &TestClient::isClosed));
    }

    int mDevices = 0;
};

/// A crowd of addresses that are each well within their share, and log in as tourists.
class FullOfTourists : public FullServer {
protected:
    static constexpr int kAddresses = 16;
    static constexpr int kTouristsEach = 8;
    static constexpr int kPlayers = 6;

    FullOfTourists() : FullServer({.connections = kAddresses * kTouristsEach}) {}

    void fill()
    {
        for (int round = 0; round < kTouristsEach; ++round) {
            for (int address = 0; address < kAddresses; ++address) {
                TestClient* tourist = touristFrom(crowd::attacker(address));
                ASSERT_TRUE(tourist) << "the server had room";
                mCrowd[address].push_back(tourist);
            }
        }
    }

    /// Each address logs in again where it has lost a place. Those that got in back.
    int comeBack()
    {
        int back = 0;
        for (auto& [address, tourists] : mCrowd) {
            for (TestClient*& tourist : tourists) {
                if (!tourist->isClosed())
                    continue;
                if (TestClient* again = touristFrom(crowd::attacker(address))) {
                    tourist = again;
                    ++back;
                }
            }
        }
        return back;
    }

    std::map<int, std::vector<TestClient*>> mCrowd;
};

TEST_F(FullOfTourists, EachPlayerOfAnotherAddressGetsInAndTheCrowdGivesUpOnePlaceForEach)
{
    signUpPlayers(kPlayers);
    fill();

    int admitted = 0;
    std::vector<TestClient*> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.push_back(&from(playersAddress(player)));
        admitted += logsIn(*players.back(), player);
        EXPECT_EQ(comeBack(), 0) << "a tourist of the crowd took a place back from player " << player;
    }
    std::cout << "  players who got in beside " << kAddresses << " addresses of " << kTouristsEach
              << " logged-in tourists: " << admitted << " of " << kPlayers << '\n';
    EXPECT_EQ(admitted, kPlayers);
    EXPECT_EQ(closedAmong(players), 0u);

    // A place from each of as many addresses, never two from one while another had more.
    size_t closed = 0;
    for (const auto& [address, tourists] : mCrowd) {
        EXPECT_LE(closedAmong(tourists), 1u) << crowd::attacker(address);
        closed += closedAmong(tourists);
    }
    EXPECT_EQ(closed, size_t(kPlayers));
}

/// Addresses that keep some tourists logged in, and open their other places again as soon as they are closed.
class FullOfChurn : public FullServer {
protected:
    static constexpr int kAddresses = 4;
    static constexpr int kTouristsEach = 20;
    static constexpr int kChurnersEach = 12;
    /// Fewer than the crowd would take, so that some of it is always coming back.
    static constexpr size_t kPlaces = 120;
    /// Enough to close every connection that has not logged in many times over, were each to close the oldest.
    static constexpr int kReconnections = 2 * kAddresses * kChurnersEach;

    FullOfChurn() : FullServer({.connections = kPlaces}) {}

    void fill()
    {
        for (int address = 0; address < kAddresses; ++address) {
            for (int tourist = 0; tourist < kTouristsEach; ++tourist)
                ASSERT_TRUE(touristFrom(crowd::attacker(address))) << "the server had room";
        }
        churn(kAddresses * kChurnersEach);
    }

    /// Opens that many connections, each where its address has one closed, in turn across the addresses.
    void churn(int connections)
    {
        for (int address = 0; connections > 0; address = (address + 1) % kAddresses) {
            auto& churners = mChurners[address];
            std::erase_if(churners, [](TestClient* churner) { return churner->isClosed(); });
            if (churners.size() == size_t(kChurnersEach))
                continue;
            churners.push_back(&from(crowd::attacker(address)));
            --connections;
        }
    }

    std::map<int, std::vector<TestClient*>> mChurners;
};

TEST_F(FullOfChurn, APlayerOfAnotherAddressIsNotClosedInTheMiddleOfALogin)
{
    constexpr int kPlayers = 3;
    signUpPlayers(kPlayers);
    fill();

    int admitted = 0;
    std::vector<TestClient*> players;
    for (int player = 0; player < kPlayers; ++player) {
        TestClient& client = from(playersAddress(player));
        players.push_back(&client);
        if (!client.isClosed())
            client.checkVersion();
        // Between the version check and the login, as a slow phone or a long password check would leave it.
        churn(kReconnections);
        admitted += logsIn(client, player);
    }
    std::cout << "  password logins that got in beside " << kAddresses << " addresses of churn: " << admitted << " of "
              << kPlayers << '\n';
    EXPECT_EQ(admitted, kPlayers);
    EXPECT_EQ(closedAmong(players), 0u);
}

/// A household that holds four places, beside two players alone at their addresses.
class FullHousehold : public FullServer {
protected:
    // After a wrong password, the address's next check waits longer than the test.
    explicit FullHousehold(size_t places = 6)
        : FullServer({.connections = places,
                      .freeWrongPasswords = 0,
                      .firstPasswordDelay = std::chrono::minutes(1),
                      .longestPasswordDelay = std::chrono::minutes(1)})
    {}

    TestClient& arrive(const std::string& address)
    {
        TestClient* client = touristFrom(address);
        if (!client)
            throw std::runtime_error("the server had room");
        return *client;
    }

    /// One who mistyped a password, and waits for the check of the next.
    TestClient& mistype(const std::string& address)
    {
        TestClient& client = from(address);
        client.checkVersion();
        const auto refusal = client.ask<req_raw_login, res_role_login>(accountOf(0), "typo123", "phone");
        EXPECT_EQ(refusal.result, res_role_login::kWrongCredentials);
        client.send<req_raw_login>(accountOf(0), kPassword, "phone");
        return client;
    }

    /// One whose login waits behind that of another connection of its address.
    TestClient& queueLogin(const std::string& address)
    {
        TestClient& client = from(address);
        client.checkVersion();
        client.send<req_raw_login>(accountOf(0), kPassword, "phone");
        return client;
    }

    res_benz_bmw_bets bet(TestClient& gambler)
    {
        std::vector<uint32_t> bets(12);
        bets[0] = 100;
        return gambler.ask<req_benz_bmw_bets, res_benz_bmw_bets>(false, bets);
    }
};

TEST_F(FullHousehold, TheAddressThatHoldsTheMostGivesUpItsIdlestConnectionAndNeverALonePlayer)
{
    const std::string household = crowd::attacker(0);
    // Alone at their addresses, and silent the longest.
    TestClient& neighbour = arrive(crowd::attacker(1));
    TestClient& other = arrive(crowd::attacker(2));
    pass(1);
    // In the middle of a login and of a round, silent since.
    TestClient& checked = mistype(household);
    pass(1);
    TestClient& gambler = arrive(household);
    gambler.enterRoom(kGameCars);
    ASSERT_EQ(bet(gambler).result, kResultOk);
    pass(1);
    TestClient& idler = arrive(household);
    pass(1);
    TestClient& talker = arrive(household);
    pass(1);
    talker.ask<req_heartbeat, res_heartbeat>();

    const struct {
        const char* comes;
        TestClient* leaves;
    } turns[] = {{"the first newcomer", &idler},
                 {"the second newcomer", &talker},
                 {"the third newcomer, when the household has only busy connections", &checked}};
    int newcomer = 0;
    for (const auto& turn : turns) {
        TestClient& client = from(playersAddress(newcomer++));
        EXPECT_TRUE(turn.leaves->getsClosed()) << turn.comes;
        EXPECT_TRUE(toldFull(*turn.leaves, {server::kServerFull.english})) << turn.comes;
        EXPECT_NO_THROW(client.logIn("newcomer " + std::to_string(newcomer))) << turn.comes;
    }

    // Now every address holds one place: a newcomer would only close a player who is alone.
    TestClient& refused = from(playersAddress(newcomer));
    EXPECT_TRUE(refused.getsClosed());
    // Before its version check, so in both languages.
    EXPECT_TRUE(toldFull(refused, {server::kServerFull.english, server::kServerFull.chinese}));
    for (TestClient* player : {&neighbour, &other, &gambler})
        EXPECT_FALSE(player->isClosed());
    EXPECT_EQ(bet(gambler).result, kResultOk);
}

/// A crowd that holds its places with slow logins, beside a household of idle tourists that hold as many.
class FullOfSlowLogins : public FullHousehold {
protected:
    FullOfSlowLogins() : FullHousehold(4) {}
};

TEST_F(FullOfSlowLogins, TheAddressIsChosenFirstAndOnlyThenItsIdlestConnection)
{
    const std::string crowd = crowd::attacker(0);
    const std::string household = crowd::attacker(1);
    // Each waits for a password check that its address's delay holds back.
    const std::vector<TestClient*> crowded = {&mistype(crowd), &queueLogin(crowd)};
    pass(1);
    const std::vector<TestClient*> tourists = {&arrive(household), &arrive(household)};
    pass(1);

    TestClient& newcomer = from(playersAddress(0));
    EXPECT_NO_THROW(newcomer.logIn("newcomer"));
    EXPECT_TRUE(crowded[0]->getsClosed() || crowded[1]->getsClosed());
    EXPECT_EQ(closedAmong(crowded), 1u) << "the crowd's idlest connection makes way, busy or not";
    EXPECT_EQ(closedAmong(tourists), 0u) << "a busy connection is passed over only within its own address";
}
