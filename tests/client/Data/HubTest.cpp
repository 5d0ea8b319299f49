/*
 * Exercises the data managers that the hub owns, each through its own accessor, on one shared
 * ClientFixture. Most tests fill a manager by hand in place of a server reply, act on it and read
 * the result back, with the clock moved where a value runs out. A reset through init clears part
 * of this state in place and keeps the rest. Global switches such as the channel version and the
 * language also shape the texts, so they are set just before the call they affect.
 */
#include "Config/Channel.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/CrateDataMng.h"
#include "Data/Formatting.h"
#include "Data/GameMng.h"
#include "Data/ItemMng.h"
#include "Data/PlayerCache.h"
#include "Data/RankMng.h"
#include "Data/ShopItemMng.h"
#include "Data/SnatchData.h"
#include "Data/VipMng.h"
#include "support/ClientFixture.h"

#include <limits>

using namespace testing;
using Hub = ClientFixture;

TEST_F(Hub, AResetKeepsTheSelfObjectAndWhatTheNextLoadOverwrites)
{
    mSelf.setName("Ann");
    mSelf.score = 50;
    mSelf.setScoreVar(-20);
    mHub.signInDay = 3;
    mHub.topTexts.push_back("news");
    mHub.games().currentGame = kGameCow;
    mHub.shop().storeList.resize(1);
    mHub.shop().vipStoreList.resize(1);
    // This pointer is held across the reset, so finding no player 42 afterwards means that the
    // cache was emptied, not that the player had no other holder.
    const auto other = mHub.players().getPlayerOrNew(42);
    const std::string name = mSelf.getName();

    mHub.init();
    // References such as mSelf stay valid because the reset clears the object instead of replacing
    // it. Its uid and shown score go back to 0, while the name stays.
    EXPECT_EQ(mHub.self.get(), &mSelf);
    EXPECT_THAT(std::tuple(mSelf.uid, mSelf.getScoreShow(), mSelf.getName()), FieldsAre(0, 0, name));
    EXPECT_FALSE(mHub.connected);
    EXPECT_FALSE(mHub.players().getPlayer(42));
    EXPECT_THAT(mHub.topTexts, IsEmpty());
    EXPECT_THAT(mHub.shop().storeList, IsEmpty());
    EXPECT_EQ(mHub.games().currentGame, GameMng::kNoGame);
    // The sign-in day and the VIP packs outlast the reset, unlike the ordinary store list.
    EXPECT_EQ(mHub.signInDay, 3);
    EXPECT_EQ(mHub.shop().vipStoreList.size(), 1u);
}

TEST_F(Hub, TheCacheAnswersForSelfAndThePseudoPlayers)
{
    PlayerCache& players = mHub.players();
    EXPECT_EQ(players.getPlayerOrNew(kSelfUid), mHub.self);
    const auto stranger = players.getPlayerOrNew(42);
    EXPECT_EQ(players.getPlayer(42), stranger);
    EXPECT_EQ(stranger->uid, 42u);

    // With the own uid at 0 as well, uid 0 must still give the pseudo player and not the self
    // object.
    mSelf.uid = 0;
    // The tuple holds copies, so the result does not depend on the player outliving the call.
    const auto look = [&](uint32_t uid) {
        const auto player = players.getPlayer(uid);
        return std::tuple(player->getName(), player->vipLevel, player->avatarId);
    };
    EXPECT_THAT(look(0), FieldsAre(TextMng::get("GM"), 10, 15));
    EXPECT_THAT(look(2), FieldsAre("******", 0, 16));
}

TEST_F(Hub, EachGameKindHasItsOwnInfoAndTitle)
{
    GameMng& games = mHub.games();
    // The order of this array is the numbering of the game kinds. A getter in another position
    // would break the comparison by index below.
    const CGameInfoBase* infos[] = {games.getSharkGame(),      games.getForestGame(), games.getShuihuGame(),
                                    games.getFishGame(),       games.getCarsGame(),   games.getYZMGame(),
                                    games.getNineLightsGame(), games.getDouNiuGame()};
    for (size_t kind = 0; kind < std::size(infos); ++kind)
        EXPECT_EQ(games.getGameInfo(kind).get(), infos[kind]) << kind;
    EXPECT_FALSE(games.getGameInfo(kGameKindCount));

    games.initGameTitle();
    // Two games share a server type, and the one with the lower kind, the fish game, gives the
    // name.
    games.getFishGame()->serverType = games.getDouNiuGame()->serverType = 5;
    EXPECT_EQ(games.getGameNameByGameType(5), TextMng::get("GameFish"));
    EXPECT_EQ(games.getGameNameByGameType(6), "");
}

TEST_F(Hub, UnknownItemsAndIconsFallBackToTheDefault)
{
    // An unknown id, negative ones included, gives the default item with id 0 and icon 64 instead
    // of nothing.
    EXPECT_EQ(mHub.items().getItemInfo(12345)->id, 0);
    EXPECT_EQ(mHub.items().getItemInfo(-1)->icon, 64);
    // The icons tested on either side of the gaps show two ranges with pictures, one ending at 7
    // and one from 64 to 68. Anything else falls back to picture 0. Only the first pair names its
    // type, which the braced ones then take.
    for (const auto& [icon, picture] : {std::pair(7, 7), {8, 0}, {63, 0}, {64, 64}, {68, 68}, {69, 0}, {-1, 0}}) {
        CItemInfo item;
        item.icon = icon;
        EXPECT_EQ(item.imageName(), "image_prop_" + std::to_string(picture) + ".png") << icon;
    }
}

TEST_F(Hub, ARankListIsFreshForAMinute)
{
    EXPECT_TRUE(mHub.ranks().shouldUpdate(1));
    // Asking with true starts the minute for this list. Asking with false, as below, leaves both
    // the time and the items alone.
    mHub.ranks().getRankList(1, true)->items.emplace_back();
    mClock.advanceSeconds(60);
    EXPECT_EQ(mHub.ranks().getRankList(1, false)->items.size(), 1u);
    // Sixty seconds still count as fresh and 61 do not. List 2 has its own time and was not asked
    // for yet.
    EXPECT_FALSE(mHub.ranks().shouldUpdate(1));
    EXPECT_TRUE(mHub.ranks().shouldUpdate(2));
    mClock.advanceSeconds(1);
    EXPECT_TRUE(mHub.ranks().shouldUpdate(1));
}

TEST_F(Hub, TheCurrentCrateCountsDown)
{
    CrateDataMng& crates = mHub.crates();
    for (const int seconds : {60, 120, 300})
        crates.add({seconds, {}});

    // Crates are numbered from 1 here but indexed from 0, so number 2 becomes current index 1. Ten
    // of its 30 seconds then leave 20, and once the time has run out the rest stays at 0.
    crates.reset(2, 30);
    mClock.advanceSeconds(10);
    EXPECT_THAT(std::pair(crates.current(), crates.getRestTime()), Pair(1, 20));
    mClock.advanceSeconds(100);
    EXPECT_EQ(crates.getRestTime(), 0);
    // These lie just outside the three crates. The 30 seconds passed along are dropped too.
    for (const int number : {0, 4}) {
        crates.reset(number, 30);
        EXPECT_THAT(std::pair(crates.current(), crates.getRestTime()), Pair(CrateDataMng::kNoCrate, 0));
    }
}

TEST_F(Hub, APurchaseChangesOnlyTheFirstListThatHasThePack)
{
    const auto pack = [](int shopIndex, int badge = 0) { return CShopData{shopIndex, 99, badge, "", "", {}}; };
    ShopItemMng& shop = mHub.shop();
    // Pack 1 is in both the store and the newbie list, which shows that the search ends at the
    // store list.
    shop.storeList = {pack(1, CShopData::kFirstBuyDoubled), pack(2, 3)};
    shop.newbieList = {pack(1), pack(3)};
    shop.vipStoreList = {{pack(4), {}}};
    shop.monthCardList = {pack(5)};

    for (const int shopIndex : {1, 2, 4, 5, 6})
        shop.onBuyItemOK(shopIndex);
    // Buying pack 1 takes away its doubling badge, while the badge 3 of pack 2 has another meaning
    // to the shop and stays.
    EXPECT_FALSE(shop.hasFirstDouble());
    EXPECT_EQ(shop.getItem(2)->badge, 3);
    EXPECT_FALSE(shop.newbieList[0].bought);
    EXPECT_TRUE(shop.getItem(4)->bought);
    // A month card is found by its index but is not marked as bought.
    EXPECT_FALSE(shop.getItem(5)->bought);
    EXPECT_FALSE(shop.getItem(6));
    EXPECT_TRUE(shop.isNewbieAvailible());
    // The rest is 0 until a newbie pack is bought. That purchase closes the offer, although pack 1
    // in the list is still unbought, and starts a wait of three days: after 259,199 of 259,200
    // seconds, 1 is left.
    EXPECT_EQ(shop.getNewbieRest(), 0);

    shop.onBuyItemOK(3);
    EXPECT_FALSE(shop.isNewbieAvailible());
    mClock.advanceSeconds(259'199);
    EXPECT_EQ(shop.getNewbieRest(), 1);
    mClock.advanceSeconds(5);
    EXPECT_EQ(shop.getNewbieRest(), 0);
}

TEST_F(Hub, APurchaseCreditsThePacksDoubleOrItsVipBonus)
{
    const auto pack = [](int shopIndex, int badge = 0) {
        return CShopData{shopIndex, 99, badge, "", "", {{1, 60'000}, {3, 99}}};
    };
    ShopItemMng& shop = mHub.shop();
    shop.storeList = {pack(1, CShopData::kFirstBuyDoubled), pack(2, 3)};
    // The bonuses are listed by VIP level starting at level 1.
    shop.vipStoreList = {{pack(4), {6'000, 12'000}}};
    shop.newbieList = {{5, 99, 0, "", "", {}}};

    // Doubling and bonus touch item 1 only, so the 99 of item 3 stays. Pack 4 at level 2 gives
    // 60,000 + 12,000 = 72,000, while level 0 and level 3, which has no bonus listed, give the
    // plain contents. An empty or unknown pack credits nothing.
    const struct {
        int shopIndex, vipLevel;
        std::vector<CItemPair> credited;
    } cases[] = {{1, 0, {{1, 120'000}, {3, 99}}},
                 {2, 1, {{1, 60'000}, {3, 99}}},
                 {4, 2, {{1, 72'000}, {3, 99}}},
                 {4, 0, {{1, 60'000}, {3, 99}}},
                 {4, 3, {{1, 60'000}, {3, 99}}},
                 {5, 1, {}},
                 {6, 1, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(shop.purchasedContents(c.shopIndex, c.vipLevel), c.credited) << c.shopIndex << ' ' << c.vipLevel;

    // The purchase removes the badge, so the contents have to be worked out before onBuyItemOK is
    // called.
    shop.onBuyItemOK(1);
    EXPECT_EQ(shop.purchasedContents(1, 0).front().count, 60'000) << "the second purchase is not doubled";
}

TEST_F(Hub, VipProgressStaysOnItsBar)
{
    VipMng& vip = mHub.vip();
    // Without any levels loaded the bar is full, with a span of 1.
    EXPECT_THAT(vip.getPercent(0, 0), FieldsAre(1, 1));
    // A level ends at its own threshold and starts at that of the level before. Levels 1 and 2
    // share 500, which makes level 2 empty.
    vip.levels = {{0, 100, {}}, {1, 500, {}}, {2, 500, {}}, {3, 900, {}}};

    // At level 1 with 200, the bar covers 100 to 500: 100 of 400 is 0.25. Experience outside the
    // level's bounds sticks to the nearer end with a span of 1. The empty level 2 gives 0 and 0
    // instead of a division by zero, and the top level or one past the list is full.
    const struct {
        int level;
        int64_t exp;
        float fraction, span;
    } cases[] = {{0, 99, 0, 1},  {1, 200, 0.25f, 400}, {1, 50, 0, 1}, {1, 501, 1, 1},
                 {2, 500, 0, 0}, {3, 0, 1, 1},         {200, 0, 1, 1}};
    for (const auto& c : cases)
        EXPECT_THAT(vip.getPercent(c.level, c.exp), FieldsAre(c.fraction, c.span)) << c.level << ' ' << c.exp;

    EXPECT_EQ(vip.getMsg(0, 50), TextMng::get("VipCharge0"));
    EXPECT_EQ(vip.getMsg(3, 50), TextMng::get("VipChargeFull"));
    // The missing 500 - 201 = 299 is shown as a price in cents, and in Chinese further down as a
    // plain number.
    EXPECT_THAT(vip.getMsg(1, 201), ContainsRegex("\\$2\\.99 .* 2"));
    EXPECT_EQ(vip.getMsg(1, 501), TextMng::get("VipChargeFull")) << "a rise to the top on its way";
    // With 600 the player is already past level 1, so the message looks ahead: level 2 now ends at
    // 800, and the missing 200 lead to level 3.
    vip.levels[2].threshold = 800;
    EXPECT_THAT(vip.getMsg(1, 600), ContainsRegex("\\$2\\.00 .* 3")) << "a rise on its way";
    TextMng::getShared()->setLangIndex(TextMng::kChinese);
    EXPECT_THAT(vip.getMsg(1, 201), ContainsRegex("299.*VIP2"));
}

TEST_F(Hub, VipChargeOfAnyExperienceStaysWithinItsResult)
{
    VipMng& vip = mHub.vip();
    vip.levels = {{0, 90, {}}, {1, 750, {}}, {2, 3'000, {}}, {3, 7'500, {}}};
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
    constexpr int kMostNeed = std::numeric_limits<int>::max();
    constexpr int kLeastNeed = std::numeric_limits<int>::min();
    // The difference can leave both 64 and 32 bits. 750 minus the lowest value overflows int64_t
    // itself; with 7,690 added it fits there but not in an int. For 2 to the 62nd the low 32 bits
    // of the difference are 3,000, so plain narrowing would give a believable but wrong need. All
    // of these are held at the limits of int.
    const struct {
        int level;
        int64_t exp;
        int need;
        float fraction;
    } cases[] = {{1, 100, 650, 10.0f / 660},   {1, kLowest, kMostNeed, 0},           {1, kLowest + 7'690, kMostNeed, 0},
                 {1, kHighest, kLeastNeed, 1}, {2, int64_t{1} << 62, kLeastNeed, 1}, {1, -1, 751, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(vip.getNeedToNextLevel(c.level, c.exp), c.need) << c.level << ' ' << c.exp;
        EXPECT_FLOAT_EQ(vip.getPercent(c.level, c.exp).fraction, c.fraction) << c.level << ' ' << c.exp;
    }
    EXPECT_EQ(vip.getMsg(1, kHighest), TextMng::get("VipChargeFull"));
    // The need held at 2,147,483,647 cents is printed as a price, with level 2 still the next one.
    EXPECT_THAT(vip.getMsg(1, kLowest), ContainsRegex("\\$21474836\\.47 .* 2"));
}

TEST_F(Hub, SnatchMarksClearOnePlaceAtATime)
{
    SnatchData& snatch = mHub.snatch();
    for (int period = 1; period <= 7; ++period)
        snatch.addNewAward(9, period);
    // Of the seven periods added for 9, only the newest has a mark. Showing it clears the mark in
    // the place where it was shown and leaves the one in the other place.
    EXPECT_FALSE(snatch.showNewAward(9, 6, SnatchData::kHistoryMark));
    EXPECT_TRUE(snatch.showNewAward(9, 7, SnatchData::kHistoryMark));
    EXPECT_FALSE(snatch.hasNewAwardIn(SnatchData::kHistoryMark));
    EXPECT_TRUE(snatch.hasNewAwardIn(SnatchData::kAwardMark));

    snatch.history = {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}};
    // The bought entry moves to the front and the others keep their order.
    snatch.onBuyItem(2, 1);
    snatch.onUpdateMySnatches();
    EXPECT_THAT(snatch.history, ElementsAre(FieldsAre(_, "c"), FieldsAre(_, "a"), FieldsAre(_, "b")));
}

TEST_F(Hub, AmountsAreShortenedByTheChannelsCustom)
{
    // The units stand for ten thousand and a hundred million: 12,345 is 1.23 of the first and
    // 250,000,000 is 2.50 of the second. Amounts below ten thousand stay whole, whereas the dollar
    // style shortens from a thousand on.
    const std::string wan = TextMng::get("UnitWan");
    const std::string yi = TextMng::get("UnitYi");
    const struct {
        uint64_t amount;
        std::string dollars, yuan, wholeYuan, commas;
    } cases[] = {{0, "0", "0", "0", "0"},
                 {999, "999", "999", "999", "999"},
                 {1040, "1k", "1040", "1040", "1,040"},
                 {12'345, "12.3k", "1.23" + wan, "1" + wan, "12,345"},
                 {250'000'000, "250M", "2.50" + yi, "2" + yi, "250,000,000"},
                 {3'500'000'000, "3.5B", "35.00" + yi, "35" + yi, "3,500,000,000"}};
    for (const auto& c : cases) {
        // The channel is a global that picks the style at each call, so it has to be switched
        // within every row.
        Version = Channel::kGplay1;
        EXPECT_EQ(formatCoin(c.amount), c.dollars);
        EXPECT_EQ(formatCoinNoReserv(c.amount), c.dollars);
        Version = Channel::kTgbaidu;
        EXPECT_EQ(formatCoin(c.amount), c.yuan);
        EXPECT_EQ(formatCoinNoReserv(c.amount), c.wholeYuan);
        EXPECT_EQ(formatCoinWithComma(c.amount), c.commas);
    }
    EXPECT_EQ(getCasinoNameByIndex(3), TextMng::get("SeniorLevel"));
    // Joining the two names checks in one step that an index past either end gives an empty name.
    EXPECT_EQ(getCasinoNameByIndex(4) + getCasinoNameByIndex(-1), "");
}
