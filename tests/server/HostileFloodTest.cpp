// Logged-in peers that ask the game without end beside a player who logs in: the server takes requests in turn
// across addresses, so the player waits for one of each address, not for one of each connection. Figures go to
// standard output.

#include "Crowd.h"

#include "Protocol/LobbyMessages.h"
#include "Protocol/LoginMessages.h"

#include <poll.h>

#include <iostream>

using namespace testing;
using namespace crowd;

namespace {

constexpr int kAddresses = 8;
constexpr int kConnectionsEach = 8;
/// Requests that each flooder has out at once: more than the server lets one connection have waiting.
constexpr int kFloodEach = 16;
constexpr uint8_t kCoinRanking = 1;

} // namespace

class Flood : public CrowdedThreads {
protected:
    void SetUp() override
    {
        serve();
        for (int address = 0; address < kAddresses; ++address) {
            for (int each = 0; each < kConnectionsEach; ++each) {
                TestClient& flooder = connect(attacker(address));
                flooder.logIn(attacker(address) + " device " + std::to_string(each));
                mFlooders.push_back(&flooder);
            }
        }
    }

    void ask(TestClient& flooder) { flooder.send<req_rank_list>(kCoinRanking, uint8_t(1)); }

    /// Each flooder has that many requests out, and asks again for each reply.
    void flood()
    {
        for (TestClient* flooder : mFlooders) {
            for (int request = 0; request < kFloodEach; ++request)
                ask(*flooder);
        }
        mOrder.emplace(mFlooders);
        for (int reply = 0; reply < kRunUp; ++reply)
            hear(mOrder->next());
    }

    void hear(TestClient* flooder)
    {
        if (!flooder)
            throw std::runtime_error("the flood got no answer");
        flooder->take<res_rank_list>();
        ask(*flooder);
    }

    /// Of the flood, the replies that come after the player asks and before the player's reply.
    int answeredBefore(TestClient& player, const std::function<void()>& request)
    {
        mOrder->watch(player);
        request();
        int before = 0;
        for (TestClient* next = mOrder->next(); next != &player; next = mOrder->next(), ++before)
            hear(next);
        mOrder->forget(player);
        return before;
    }

    static constexpr int kRunUp = 2 * kAddresses * kConnectionsEach * kFloodEach;
    std::optional<ArrivalOrder> mOrder;
    std::vector<TestClient*> mFlooders;
};

TEST_F(Flood, APlayerWaitsForOneRequestOfEachAddressNotOfEachConnection)
{
    flood();
    TestClient& player = connect(kPlayersAddress);
    const int beforeVersion =
        answeredBefore(player, [&] { player.send<req_verify_version>(server::versionOf(server::Edition::Overseas)); });
    ASSERT_EQ(player.take<res_verify_version>().result, kResultOk);
    const int beforeLogin = answeredBefore(player, [&] { player.send<req_tourist_login>(std::string("phone")); });
    EXPECT_EQ(player.take<res_role_login>().result, kResultOk);

    std::cout << "  flood replies before the player's version check and login, beside " << kAddresses << " x "
              << kConnectionsEach << " connections: " << beforeVersion << " and " << beforeLogin << '\n';
    // One of each other address, and the few that the server had in hand when the player's frame came.
    for (const int before : {beforeVersion, beforeLogin})
        EXPECT_LE(before, 2 * kAddresses);
}
