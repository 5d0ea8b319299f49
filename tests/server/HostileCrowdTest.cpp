// What peers on many addresses can do together to a player on another: each test plays an attack from several
// loopback addresses, and shows that the player still gets in each time. Figures go to standard output.

#include "Crowd.h"
#include "ServerTest.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"

#include <poll.h>

#include <chrono>
#include <iostream>
#include <map>

using namespace testing;
using namespace crowd;
using namespace std::chrono_literals;

namespace {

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

/// Password checks shared by a crowd of addresses and a player, and the order in which the server answers them.
class CrowdedPasswords : public CrowdedThreads {
protected:
    struct Turn {
        /// Of the crowd, those still waiting when the player asked, and of these, those answered before the player.
        size_t waiting = 0;
        size_t answeredBefore = 0;
        double milliseconds = 0;
    };

    /// Each from an attacker's address of its own, past the version check.
    std::vector<TestClient*> crowdOf(int count)
    {
        std::vector<TestClient*> crowd;
        for (int i = 0; i < count; ++i) {
            crowd.push_back(&connect(attacker(i)));
            crowd.back()->checkVersion();
        }
        return crowd;
    }

    TestClient& player()
    {
        TestClient& player = connect(kPlayersAddress);
        player.checkVersion();
        return player;
    }

    /// Every one of the crowd has sent a request of its own. Once the server has them all, `ask` makes the player's
    /// request: these are how many of the crowd's it answers first, leaving out those answered before the player
    /// asked. The crowd's replies that came are taken, the player's is left.
    template <class Reply>
    Turn turnOf(TestClient& player, const std::vector<TestClient*>& crowd, const std::function<void()>& ask)
    {
        settle(crowd);
        std::vector<TestClient*> waiting;
        for (TestClient* client : crowd) {
            pollfd readable{client->descriptor(), POLLIN, 0};
            if (client->holdsFrames() || poll(&readable, 1, 0) > 0)
                client->take<Reply>();
            else
                waiting.push_back(client);
        }
        Turn turn{.waiting = waiting.size()};
        waiting.push_back(&player);
        ArrivalOrder order(waiting);
        const auto start = SteadyClock::now();
        ask();
        for (TestClient* next = order.next(); next != &player; next = order.next(), ++turn.answeredBefore) {
            if (!next)
                throw std::runtime_error("the player got no answer");
            next->take<Reply>();
        }
        turn.milliseconds = millisecondsSince(start);
        return turn;
    }

    /// Ahead of a player who comes last there may still be the checks that had a thread then, those done but not
    /// yet answered, and those begun on other threads beside the player's: on a loaded machine, where the player's
    /// own check can be held up, a thread beside it may finish three or four. In the order of their coming, the
    /// crowd's would be ahead by dozens.
    static size_t mostAheadOfAPlayer(const server::Limits& limits)
    {
        constexpr size_t kAheadForEachThread = 6;
        return kAheadForEachThread * std::max<size_t>(limits.passwordThreads, 1);
    }
};

TEST_F(CrowdedPasswords, AddressesThatFailOftenWaitBehindAPlayerForTheirPasswordChecks)
{
    constexpr int kGuessers = 24;
    // One thread and no delays make the checks as scarce, and the guessers as quick, as they can be.
    const server::Limits limits{.passwordThreads = 1, .freeWrongPasswords = 1'000'000};
    serve(limits);
    ASSERT_EQ((player().ask<req_rawreg, res_rawreg>("amelia", "secret1", "phone").result), kResultOk);

    const std::vector<TestClient*> guessers = crowdOf(kGuessers);
    const auto guessAll = [&] {
        for (TestClient* guesser : guessers)
            guesser->send<req_raw_login>("amelia", "guess12", "phone");
    };
    // Once each, so that every guesser's address has failed before the player comes.
    guessAll();
    for (TestClient* guesser : guessers)
        ASSERT_EQ(guesser->take<res_role_login>().result, res_role_login::kWrongCredentials);

    TestClient& amelia = player();
    guessAll();
    const Turn turn =
        turnOf<res_role_login>(amelia, guessers, [&] { amelia.send<req_raw_login>("amelia", "secret1", "phone"); });
    EXPECT_EQ(amelia.take<res_role_login>().result, kResultOk);
    std::cout << "  guessers answered before the player: " << turn.answeredBefore << " of the " << turn.waiting
              << " waiting; milliseconds for the player's login: " << turn.milliseconds << '\n';
    EXPECT_LE(turn.answeredBefore, mostAheadOfAPlayer(limits));
}

TEST_F(CrowdedPasswords, RegistrationsFromManyAddressesWaitBehindAPlayersLogin)
{
    constexpr int kAddresses = 100;
    constexpr int kLogins = 5;
    // A tenth of the flood comes between two logins, so that it has every address waiting with its next.
    constexpr int kRepliesBetweenLogins = kAddresses / 10;
    const server::Limits limits;
    serve(limits);
    ASSERT_EQ((player().ask<req_rawreg, res_rawreg>("amelia", "secret1", "phone").result), kResultOk);

    const std::vector<TestClient*> flood = crowdOf(kAddresses);
    std::map<TestClient*, int> registered;
    const auto registerNext = [&](TestClient* client) {
        const std::string number = std::to_string(std::ranges::find(flood, client) - flood.begin());
        client->send<req_rawreg>("flood" + number + "x" + std::to_string(registered[client]++), "secret1",
                                 "device" + number);
    };
    std::ranges::for_each(flood, registerNext);
    ArrivalOrder order(flood);
    const auto hear = [&](TestClient* client) {
        if (!client)
            throw std::runtime_error("nobody got an answer");
        client->take<res_rawreg>();
        registerNext(client);
    };

    std::vector<double> waits;
    std::vector<size_t> ahead;
    for (int login = 0; login < kLogins; ++login) {
        for (int reply = 0; reply < kRepliesBetweenLogins; ++reply)
            hear(order.next());
        // Answers that came before the login was sent were not given ahead of it, however slowly this thread reads.
        for (int reply = 0; reply < kAddresses; ++reply) {
            TestClient* const waiting = order.next(std::chrono::milliseconds(0));
            if (!waiting)
                break;
            hear(waiting);
        }
        // The flood goes on around the player's login.
        TestClient& owner = player();
        order.watch(owner);
        const auto start = SteadyClock::now();
        owner.send<req_raw_login>("amelia", "secret1", "phone");
        size_t answered = 0;
        for (TestClient* next = order.next(); next != &owner; next = order.next(), ++answered)
            hear(next);
        waits.push_back(millisecondsSince(start));
        ahead.push_back(answered);
        order.forget(owner);
        EXPECT_EQ(owner.take<res_role_login>().result, kResultOk);
    }
    std::cout << "  slowest owner's login in milliseconds, beside 100 addresses registering: "
              << std::ranges::max(waits) << "; most registrations answered before it: " << std::ranges::max(ahead)
              << '\n';
    EXPECT_LE(std::ranges::max(ahead), mostAheadOfAPlayer(limits));
}

TEST_F(CrowdedPasswords, AnAddressPastItsNewAccountsIsRefusedWithoutWaitingForAHash)
{
    constexpr int kOthers = 12;
    const server::Limits limits{.accountsPerAddress = 1, .passwordThreads = 1};
    serve(limits);
    const std::vector<TestClient*> others = crowdOf(kOthers);
    TestClient& limited = connect(attacker(kOthers));
    limited.checkVersion();
    ASSERT_EQ((limited.ask<req_rawreg, res_rawreg>("first12", "secret1", "phone").result), kResultOk);

    for (int i = 0; i < kOthers; ++i)
        others[i]->send<req_rawreg>("other" + std::to_string(i) + "x", "secret1", "device" + std::to_string(i));
    const Turn turn =
        turnOf<res_rawreg>(limited, others, [&] { limited.send<req_rawreg>("second12", "secret1", "phone"); });
    EXPECT_EQ(limited.take<res_rawreg>().result, res_rawreg::kTooManyAccounts);
    EXPECT_LE(turn.answeredBefore, mostAheadOfAPlayer(limits));
}
