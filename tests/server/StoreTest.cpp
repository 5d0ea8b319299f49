/*
 * Buys packs and collects month cards as a client does, and checks that the account is credited
 * exactly once. A purchase takes two steps: an order is opened for a pack, then a receipt or
 * payment confirmation is presented for that order, and limits are enforced at both. Restarts in
 * between show that orders, used receipts and collected days are stored. Expected scores are built
 * from the pack's coins and the reward for the first VIP level. The last tests cover VIP
 * experience, which is counted in the currency of the player's edition.
 */
#include "ServerTest.h"

#include "server/hall/Shop.h"
#include "server/tables/Packs.h"

using namespace testing;
using server::Shop;
using Texts = std::vector<std::string>;

class Store : public ServerTest {
protected:
    // Only the pack's shopIndex is sent. A refusal comes back in the result of the same reply, so
    // callers check that before relying on the order id.
    res_recharge_order order(const StoreItem& pack)
    {
        return mClient.ask<req_recharge_order, res_recharge_order>(1, pack.shopIndex);
    }

    // Sends the whole receipt as its last part. The client is a parameter because some tests pay
    // from another connection or device.
    static uint8_t verify(TestClient& client, uint64_t orderId, const std::string& receipt)
    {
        return client.ask<req_gplay_recharge_verify, res_recharge_verify>(kReceiptLast, orderId, receipt).result;
    }

    // Relies on the score item standing first in the pack's contents.
    static int64_t coinsOf(const StoreItem& pack) { return pack.contents[0].count; }
    StoreItem smallestPack() { return mClient.ask<req_store_items, res_store_items>().packs.at(0); }

    // Must stay declared before mPack, whose initializer already asks the server through this
    // client. That copy of the pack is taken before any purchase and so keeps its first-buy badge.
    TestClient& mClient = tourist();
    const StoreItem mPack = smallestPack();
    // Read from the Overseas table, to match the edition that tourist() logs in with by default.
    const int64_t mFirstVipReward = server::tables::vipLevels(server::Edition::Overseas)[1].rewards[0].count;
};

TEST_F(Store, TheFirstPurchaseIsDoubledAndMakesAVip)
{
    EXPECT_EQ(mPack.badge, StoreItem::kBadgeFirstBuyDoubled);
    EXPECT_EQ(verify(mClient, order(mPack).orderId, "receipt 1"), kResultOk);
    EXPECT_EQ(mClient.take<ntf_vip_level_up>().vipLevel, 1);
    // With a pack of 1,000 coins and a reward of 500, the first purchase adds 2,500 and the
    // second, no longer doubled, 1,000.
    const int64_t afterFirst = kStartingScore + 2 * coinsOf(mPack) + mFirstVipReward;
    EXPECT_EQ(mClient.takeAll<ntf_player_score_changed>().back().score, afterFirst);

    EXPECT_NE(smallestPack().badge, StoreItem::kBadgeFirstBuyDoubled);
    EXPECT_EQ(verify(mClient, order(mPack).orderId, "receipt 2"), kResultOk);
    EXPECT_EQ(mClient.score(), afterFirst + coinsOf(mPack));
}

TEST_F(Store, NeitherAnOrderNorAReceiptPaysTwice)
{
    const uint64_t paid = order(mPack).orderId;
    // The three parts join to the word "receipt". The same text is presented in one piece below,
    // and is refused for another order because this one has used it up.
    mClient.send<req_apple_recharge_verify>(kReceiptFirst, paid, "rec");
    mClient.send<req_apple_recharge_verify>(kReceiptMiddle, paid, "ei");
    EXPECT_EQ((mClient.ask<req_apple_recharge_verify, res_recharge_verify>(kReceiptLast, paid, "pt").result),
              kResultOk);
    // Left open over the restart, so that it can be tried with receipts that must not pay for it.
    const uint64_t unpaid = order(mPack).orderId;
    const int64_t score = mClient.score();

    restart();
    TestClient& client = tourist();
    EXPECT_EQ(verify(client, paid, "receipt"), Shop::kAlreadyCredited);
    // A fresh receipt does not help: the order itself counts as paid.
    EXPECT_EQ(verify(client, paid, "another"), Shop::kAlreadyCredited);
    EXPECT_EQ(verify(client, unpaid, "receipt"), Shop::kBadReceipt);
    EXPECT_EQ(verify(client, unpaid, ""), Shop::kBadReceipt);
    EXPECT_EQ(verify(client, UINT64_MAX, "another"), Shop::kNoSuchOrder);
    // Another player's order is answered like one that does not exist.
    EXPECT_EQ(verify(tourist("thief"), unpaid, "another"), Shop::kNoSuchOrder);
    EXPECT_EQ(client.score(), score);
}

TEST_F(Store, EachChannelsRoadCreditsOnce)
{
    const auto verdict = [this] { return mClient.take<res_recharge_verify>().result; };
    const std::function<void(uint64_t)> roads[] = {
        [&](uint64_t) { mServer.confirmPayment("phone"); },
        [&](uint64_t id) { mClient.send<req_common_recharge_verify>(kReceiptLast, id, Texts{"ysdk"}); },
        [&](uint64_t id) { mClient.send<req_huawei_recharge_verify>(id, "data", "signature"); },
        [&](uint64_t id) { mClient.send<req_vivo_recharge_verify>(1, Texts{std::to_string(id)}); },
    };
    // One share of coins is counted ahead for the doubled first purchase. After the first road the
    // total is the start plus two shares and the VIP reward, and each later road adds one share.
    int64_t expected = kStartingScore + coinsOf(mPack) + mFirstVipReward;
    for (const auto& road : roads) {
        const auto reply = mClient.ask<req_common_recharge_order, res_common_recharge_order>(mPack.shopIndex);
        // A payment confirmed for a different device must not pay this player's order.
        mServer.confirmPayment("another phone");
        road(reply.orderId);
        EXPECT_EQ(verdict(), kResultOk);
        // Repeating the road must leave the score as the first time made it.
        road(reply.orderId);
        expected += coinsOf(mPack);
        EXPECT_EQ(mClient.score(), expected);
        // Clears what the repeat has left, so that the next verdict is read from its own road.
        mClient.forgetPending();
    }
}

TEST_F(Store, LimitedPacksKeepTheirLimitsEvenWithTwoOrdersOpen)
{
    const StoreItem newbie = mClient.ask<req_newbie_store_items, res_newbie_store_items>().packs.at(0);
    const StoreItem daily = mClient.ask<req_vip_store_items, res_vip_store_items>().packs.at(0).pack;
    for (const auto& [pack, refusal] : {std::pair(newbie, Shop::kNewbiePackGone), {daily, Shop::kDailyPackGone}}) {
        const uint64_t first = order(pack).orderId;
        // Both orders are opened while the pack is still available, so the refusal of the second
        // has to come when it is paid.
        const uint64_t second = order(pack).orderId;
        // The order's id serves as its receipt text, which keeps the two receipts distinct and
        // leaves the limit as the only reason to refuse.
        EXPECT_EQ(verify(mClient, first, std::to_string(first)), kResultOk);
        EXPECT_EQ(verify(mClient, second, std::to_string(second)), refusal);
        EXPECT_EQ(order(pack).result, refusal);
    }
    // A day gives the daily pack back, but not the newbie one.
    mClock.advance(std::chrono::days(1));
    EXPECT_EQ(order(daily).result, kResultOk);
    EXPECT_EQ(order(newbie).result, Shop::kNewbiePackGone);
    EXPECT_EQ(order({.shopIndex = 99}).result, Shop::kNoSuchPack);
}

TEST_F(Store, TheNewbieOfferSellsItsLargePackAloneOrTheSmallOnes)
{
    // The number bought is an index into the offer, where 3 is the large pack. Buying it closes
    // packs 0 to 2 as taken and itself as gone; buying pack 0 leaves 1 and 2 for sale and closes
    // 3. The early order is for a pack from the other side of that choice.
    const struct {
        const char* device;
        size_t bought;
        std::array<uint8_t, 4> thenOrdered;
    } cases[] = {
        {"large first",
         3,
         {Shop::kNewbieOfferTaken, Shop::kNewbieOfferTaken, Shop::kNewbieOfferTaken, Shop::kNewbiePackGone}},
        {"small first", 0, {Shop::kNewbiePackGone, kResultOk, kResultOk, Shop::kNewbieOfferTaken}},
    };
    for (const auto& c : cases) {
        TestClient& client = tourist(c.device);
        const auto packs = client.ask<req_newbie_store_items, res_newbie_store_items>().packs;
        ASSERT_EQ(packs.size(), 4U);
        const auto orderOf = [&](size_t k) {
            return client.ask<req_recharge_order, res_recharge_order>(1, packs[k].shopIndex);
        };
        // An order opened before the purchase is refused when it comes to be paid.
        const uint64_t early = orderOf(c.bought == 3 ? 0 : 3).orderId;
        const uint64_t paid = orderOf(c.bought).orderId;
        EXPECT_EQ(verify(client, paid, std::string("receipt ") + c.device), kResultOk) << c.device;
        // Taken after the purchase, so that the refused payment and the orders tried below can be
        // shown to change nothing.
        const int64_t score = client.score();
        EXPECT_EQ(verify(client, early, std::string("early ") + c.device), Shop::kNewbieOfferTaken) << c.device;
        for (size_t k = 0; k < packs.size(); ++k)
            EXPECT_EQ(orderOf(k).result, c.thenOrdered[k]) << c.device << " pack " << k;
        EXPECT_EQ(client.score(), score) << c.device;
        client.forgetPending();
    }
}

TEST_F(Store, TheMonthCardPaysOnceADayAlsoAfterARestart)
{
    const auto collect = [](TestClient& client) { return client.ask<req_get_month_card, res_get_month_card>(); };
    EXPECT_EQ(collect(mClient).result, Shop::kNoMonthCard);

    grant(mClient, {kItemMonthCard, 1});
    EXPECT_TRUE(mClient.take<res_get_month_card_info>().monthCard.collectable);
    const int64_t before = mClient.score();
    const res_get_month_card first = collect(mClient);
    EXPECT_EQ(first.result, kResultOk);
    EXPECT_THAT(first.rewards, ElementsAre(FieldsAre(kItemScore, server::tables::kMonthCardDailyScore)));
    EXPECT_EQ(mClient.score(), before + server::tables::kMonthCardDailyScore);
    EXPECT_EQ(collect(mClient).result, Shop::kMonthCardTaken);

    // The collected day must be stored with the account, or a restart would let the card pay
    // twice.
    restart();
    TestClient& client = tourist();
    const auto common = client.ask<req_get_common_info, res_get_common_info>();
    EXPECT_FALSE(common.monthCard.collectable);
    EXPECT_EQ(collect(client).result, Shop::kMonthCardTaken);
    EXPECT_EQ(client.score(), before + server::tables::kMonthCardDailyScore);

    constexpr int64_t kDay = 24 * 3600;
    // Moves the clock without a tick, so the new day has to be noticed when the player collects.
    mClock.advanceSeconds(kDay);
    EXPECT_EQ(collect(client).result, kResultOk);
}

TEST_F(Store, VipExperienceCountsInTheEditionsCurrencyAndKeepsItsLevelAcrossThem)
{
    using server::Edition;
    // The sums meet the threshold of VIP level 3 in each currency: 999 + 2,001 = 3,000 and 68 +
    // 132 = 200.
    const struct {
        Edition edition;
        Edition other;
        int64_t paid;
        int64_t leftToVip3;
    } cases[] = {{Edition::Overseas, Edition::Domestic, 999, 2'001}, {Edition::Domestic, Edition::Overseas, 68, 132}};
    for (const auto& c : cases) {
        // A device of its own gives each case a new account, with no experience from the other.
        const std::string device = c.edition == Edition::Overseas ? "abroad" : "at home";
        TestClient& client = tourist(device, c.edition);
        const StoreItem pack = client.ask<req_store_items, res_store_items>().packs.at(2);
        EXPECT_EQ(pack.price, c.paid);
        EXPECT_THAT(pack.contents, Contains(FieldsAre(kItemVipExp, c.paid)));
        EXPECT_EQ(verify(client, client.ask<req_recharge_order, res_recharge_order>(1, pack.shopIndex).orderId,
                         "receipt " + device),
                  kResultOk);
        const ntf_vip_level_up rise = client.take<ntf_vip_level_up>();
        EXPECT_EQ(rise.vipLevel, 2);
        EXPECT_EQ(rise.vipExp, c.paid);
        const auto table = client.ask<req_vip_info, res_vip_info>().levels;
        EXPECT_EQ(table.at(3).vipExpNeeded - rise.vipExp, c.leftToVip3);

        restart();
        TestClient& again = tourist(device, c.other);
        const PlayerDetailInfo detail = again.detail();
        const auto otherTable = again.ask<req_vip_info, res_vip_info>().levels;
        EXPECT_EQ(detail.card.vipLevel, 2);
        // The experience was converted on login, so it is compared with the other edition's
        // thresholds and must still fall between those of levels 2 and 3.
        EXPECT_GE(detail.vipExp, otherTable.at(2).vipExpNeeded);
        EXPECT_LT(detail.vipExp, otherTable.at(3).vipExpNeeded);
    }
}

TEST(VipCurrency, AConversionKeepsTheLevelAndTheShareOfTheWayToTheNext)
{
    using server::Edition;
    // The rate in these cases is 15 to 1: 28 becomes 420, and 999 the other way gives 66.6, cut to
    // 66.
    const struct {
        int64_t exp;
        Edition from;
        int64_t converted;
    } cases[] = {
        {0, Edition::Domestic, 0},    {6, Edition::Domestic, 90},           {28, Edition::Domestic, 420},
        {999, Edition::Overseas, 66}, {50'000, Edition::Domestic, 750'000}, {60'000, Edition::Domestic, 900'000},
    };
    for (const auto& c : cases) {
        const Edition to = c.from == Edition::Overseas ? Edition::Domestic : Edition::Overseas;
        EXPECT_EQ(server::tables::convertVipExp(c.exp, c.from, to), c.converted) << c.exp;
        const server::Account before{.vipExp = c.exp, .currency = c.from};
        server::Account after = before;
        // Converts the account in place, hence the copy: the level before is needed for the
        // comparison.
        after.countVipExpIn(to);
        EXPECT_EQ(after.vipLevel(), before.vipLevel()) << c.exp;
    }
}
