/*
 * Tests the ticket shop through real requests: storing delivery data, exchanging tickets for a
 * prize and reading the history of exchanges. The fixture's helpers reduce these to a result code,
 * a stock count or a list of history parts. The tests grant items to reach one refusal after
 * another, then check the notice, the stock and the history that a successful exchange leaves. The
 * order of steps matters, since each exchange is judged on the state built up before it.
 */
#include "ServerTest.h"

#include "Protocol/PlayerMessages.h"
#include "Protocol/TicketMessages.h"

namespace {

constexpr uint16_t kCredit = 1;
constexpr int64_t kCreditTickets = 20;
constexpr uint16_t kWatch = 4;
constexpr uint16_t kConsole = 6;
constexpr int64_t kVipOneExp = 6;

const PersonalInfoBody kDelivery{"Lin Xiaoyu", "13800138000", "88 Harbour Road"};

} // namespace

class Tickets : public ServerTest {
protected:
    uint8_t setDelivery(TestClient& client, const PersonalInfoBody& body)
    {
        return client.ask<req_modify_player_info, res_modify_player_info>(body.name, body.phone, body.address).result;
    }

    uint8_t exchange(TestClient& client, uint16_t prize)
    {
        return client.ask<req_exchange_tickets, res_exchange_tickets>(prize).result;
    }

    // Frames still queued are dropped first, so that no part of an earlier answer is counted. The
    // first part is waited for; takeAll then gathers the rest behind a heartbeat, so the number of
    // parts need not be known.
    std::vector<res_get_tickets_history> history(TestClient& client)
    {
        client.forgetPending();
        client.send<req_get_tickets_history>();
        std::vector<res_get_tickets_history> parts{client.take<res_get_tickets_history>()};
        for (res_get_tickets_history& part : client.takeAll<res_get_tickets_history>())
            parts.push_back(std::move(part));
        return parts;
    }

    uint32_t stockOf(TestClient& client, uint16_t prize)
    {
        for (const TicketStoreItem& item : client.ask<req_ticket_store_list, res_ticket_store_list>().prizes) {
            if (item.itemId == prize)
                return item.stock;
        }
        // A prize missing from the list counts as out of stock.
        return 0;
    }
};

TEST_F(Tickets, TheDeliveryDataIsKeptAndCheckedLikeTheForm)
{
    TestClient& client = tourist();
    const res_get_player_info none = client.ask<req_get_player_info, res_get_player_info>();
    EXPECT_TRUE(none.name.empty() && none.phone.empty() && none.address.empty());

    EXPECT_EQ(setDelivery(client, kDelivery), kResultOk);
    // In turn: an empty name, a phone number with dashes, a name of 81 characters and an address
    // of 1000. Only the empty field has a result code of its own.
    const PersonalInfoBody refused[] = {
        {"", "13800138000", "Road"},
        {"Lin", "138-0013-8000", "Road"},
        {std::string(81, 'n'), "13800138000", "Road"},
        {"Lin", "13800138000", std::string(1000, 'a')},
    };
    EXPECT_EQ(setDelivery(client, refused[0]), res_modify_player_info::kEmptyField);
    for (const PersonalInfoBody& body : std::span(refused).subspan(1))
        EXPECT_EQ(setDelivery(client, body), server::kRefused) << body.name.size() << " " << body.address.size();

    restart();
    TestClient& again = tourist();
    const res_get_player_info kept = again.ask<req_get_player_info, res_get_player_info>();
    // Also shows that the refused bodies overwrote nothing.
    EXPECT_EQ(kept.name, kDelivery.name);
    EXPECT_EQ(kept.phone, kDelivery.phone);
    EXPECT_EQ(kept.address, kDelivery.address);
}

TEST_F(Tickets, AnExchangeIsCheckedAndTakesTheTickets)
{
    TestClient& client = tourist();
    EXPECT_EQ(exchange(client, 99), server::kRefused);
    // No delivery data is set yet, so the stock is checked before the address.
    EXPECT_EQ(exchange(client, kConsole), res_exchange_tickets::kNoStock);
    grant(client, {kItemTickets, 1'000});
    EXPECT_EQ(exchange(client, kWatch), 2) << "the watch needs VIP 1";
    EXPECT_EQ(exchange(client, kCredit), 5) << "nowhere to send it";
    ASSERT_EQ(setDelivery(client, kDelivery), kResultOk);
    grant(client, {kItemVipExp, kVipOneExp});
    // 1000 - 1000 + 20 - 1 leaves 19 tickets, one short of the price. The single ticket granted
    // later makes exactly 20, and the exchange brings that to 0.
    grant(client, {kItemTickets, -1'000 + kCreditTickets - 1});
    EXPECT_EQ(exchange(client, kCredit), res_exchange_tickets::kNotEnoughTickets);

    const uint32_t stock = stockOf(client, kCredit);
    grant(client, {kItemTickets, 1});
    // Drops any notice that the grant caused, so that the one taken below comes from the exchange.
    client.forgetPending();
    EXPECT_EQ(exchange(client, kCredit), kResultOk);
    const ntf_attr_changed tickets = client.take<ntf_attr_changed>();
    EXPECT_EQ(tickets.attribute, kItemTickets);
    EXPECT_EQ(tickets.value, 0);
    EXPECT_EQ(stockOf(client, kCredit), stock - 1);

    const std::vector<res_get_tickets_history> parts = history(client);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].last, 1);
    ASSERT_EQ(parts[0].history.size(), 1u);
    EXPECT_EQ(parts[0].history[0].name.str(), "Phone Credit 10");
    EXPECT_NE(parts[0].history[0].state, TicketHistoryItem::kIssued);
}

TEST_F(Tickets, TheHistoryComesInPartsNewestFirst)
{
    TestClient& client = tourist();
    const std::vector<res_get_tickets_history> empty = history(client);
    ASSERT_EQ(empty.size(), 1u) << "an empty history is one empty last part";
    EXPECT_EQ(empty[0].last, 1);
    EXPECT_TRUE(empty[0].history.empty());

    ASSERT_EQ(setDelivery(client, kDelivery), kResultOk);
    // 45 * 20 = 900 tickets, just enough for the 45 exchanges.
    grant(client, {kItemTickets, 45 * kCreditTickets});
    for (int exchanged = 0; exchanged < 45; ++exchanged) {
        // Gives each exchange a time of its own, so that the order can be told.
        mClock.advanceSeconds(1);
        ASSERT_EQ(exchange(client, kCredit), kResultOk);
    }
    const std::vector<res_get_tickets_history> parts = history(client);
    // 45 entries come as 20 + 20 + 5, and only the third part is marked as last.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].history.size(), 20u);
    EXPECT_EQ(parts[2].history.size(), 5u);
    EXPECT_EQ(parts[0].last + parts[1].last, 0);
    EXPECT_EQ(parts[2].last, 1);
    // Compares the newest entry, at the head of the first part, with the oldest, at the end of the
    // last.
    EXPECT_GT(parts[0].history[0].time, parts[2].history[4].time);
}
