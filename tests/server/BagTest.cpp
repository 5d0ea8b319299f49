/*
 * Checks that items leave and enter players' bags only in whole, paid-for steps, whether they are
 * opened or given away. Requests go through the protocol, while owned() reads the stored counter
 * directly, so a reply that claims success or refusal is held against what the server really
 * keeps.
 */
#include "ServerTest.h"

#include "Protocol/ItemMessages.h"
#include "Protocol/PlayerMessages.h"

using namespace testing;

namespace {

constexpr uint16_t kPouch = 101;
constexpr uint16_t kHoard = 103;
constexpr int64_t kPouchCoins = 10'000;

} // namespace

class Bag : public ServerTest {
protected:
    int64_t owned(const TestClient& client, uint16_t item)
    {
        int64_t count = 0;
        // The counter is read by player id from the storage, so the figure does not depend on any
        // message that the client has received.
        mServer.withHall(
            [&](server::Hall& hall) { count = hall.storage().counter(client.id, server::bagCounter(item)); });
        return count;
    }

    uint8_t open(TestClient& client, uint16_t item, int64_t count)
    {
        return client.ask<req_open_item, res_open_item>(item, count).result;
    }

    uint8_t give(TestClient& client, uint32_t receiver, std::vector<ItemPair> items)
    {
        return client.ask<req_exchange_items, res_exchange_items>(receiver, items).result;
    }
};

TEST_F(Bag, OpeningAnItemTakesOneAndGrantsItsContents)
{
    TestClient& client = tourist();
    grant(client, {kPouch, 2});
    EXPECT_EQ(open(client, kPouch, 1), kResultOk);
    EXPECT_EQ(client.take<ntf_player_score_changed>().score, kStartingScore + kPouchCoins);
    EXPECT_EQ(owned(client, kPouch), 1);

    // One pouch is left by now, so 2 is one too many. The list's type is spelled out because plain
    // ints and INT64_MIN would not deduce to one type.
    for (const int64_t count : std::initializer_list<int64_t>{0, -1, 2, INT64_MIN})
        EXPECT_NE(open(client, kPouch, count), kResultOk) << count;
    grant(client, {kHoard, 1});
    EXPECT_NE(open(client, kHoard, 1), kResultOk) << "a hoard needs a VIP level";
    EXPECT_NE(open(client, kItemScore, 1), kResultOk);
    EXPECT_EQ(owned(client, kPouch), 1);
    EXPECT_EQ(owned(client, kHoard), 1);
    EXPECT_EQ(client.score(), kStartingScore + kPouchCoins);
}

TEST_F(Bag, GivingMovesTheItemsToAnotherPlayerOnlineOrAway)
{
    // Only the id is kept: after the restart this player has not logged in, so the gift below has
    // to reach someone who is away.
    const uint32_t awayId = tourist("away").id;
    restart();
    TestClient& giver = tourist("giver");
    TestClient& online = tourist("online");
    grant(giver, {kPouch, 5});

    EXPECT_EQ(give(giver, online.id, {{kPouch, 2}}), kResultOk);
    EXPECT_EQ(give(giver, awayId, {{kPouch, 1}}), kResultOk);
    // Of 5 pouches 2 went to one player and 1 to the other, which leaves 2.
    EXPECT_EQ(owned(giver, kPouch), 2);
    EXPECT_EQ(owned(online, kPouch), 2);
    EXPECT_EQ(tourist("away").id, awayId);
    EXPECT_EQ(owned(tourist("away"), kPouch), 1);
}

TEST_F(Bag, AGiveThatCouldMakeOrLoseItemsIsRefusedWhole)
{
    TestClient& giver = tourist("giver");
    TestClient& receiver = tourist("receiver");
    grant(giver, {kPouch, 2});
    // The giver owns two pouches and no hoard. In the row with {kPouch, 2} twice, each entry is
    // covered alone but their sum of 4 is not; in the last row the pouch must stay although only
    // the hoard is lacking.
    const struct {
        uint32_t to;
        std::vector<ItemPair> items;
    } refused[] = {
        {giver.id, {{kPouch, 1}}},
        {0, {{kPouch, 1}}},
        {server::kFirstPlayerId + 999, {{kPouch, 1}}},
        {receiver.id, {{kPouch, 0}}},
        {receiver.id, {{kPouch, -1}}},
        {receiver.id, {{kPouch, 3}}},
        {receiver.id, {{kPouch, 2}, {kPouch, 2}}},
        {receiver.id, {{kItemScore, 1}}},
        {receiver.id, {{kPouch, 1}, {kHoard, 1}}},
    };
    for (const auto& c : refused)
        EXPECT_NE(give(giver, c.to, c.items), kResultOk) << c.to << " " << c.items.size();
    EXPECT_EQ(give(giver, giver.id, {{kPouch, 1}}), res_exchange_items::kToSelf);
    EXPECT_EQ(give(giver, receiver.id, {}), res_exchange_items::kNothing);
    EXPECT_EQ(owned(giver, kPouch), 2);
    EXPECT_EQ(owned(receiver, kPouch), 0);
    EXPECT_EQ(giver.score(), kStartingScore);
}
