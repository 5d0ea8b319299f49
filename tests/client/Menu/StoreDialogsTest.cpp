/*
 * Tests the shop dialogs: VIP pages, the daily VIP pack, the newbie packs, the store, the month
 * card, the recharge report and the web payment pages. Cases fill the hub's lists, the own player
 * or the remote configuration first and then show the dialog, since it takes its contents from
 * there. Purchases are reported through onBuyItemOK and open dialogs are expected to follow. Hub,
 * configuration and recorded requests last through a whole case, so loops reset them and remove
 * the dialog before the next round.
 */
#include "Config/LocalSave.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Data/CommonInfoMng.h"
#include "Data/ShopItemMng.h"
#include "Data/VipMng.h"
#include "Menu/MenuFeedback.h"
#include "Menu/MenuMCard.h"
#include "Menu/MenuNewbie.h"
#include "Menu/MenuNewbieItem.h"
#include "Menu/MenuStore.h"
#include "Menu/MenuStoreItem.h"
#include "Menu/MenuTips.h"
#include "Menu/MenuVip.h"
#include "Menu/MenuVipShop.h"
#include "Menu/ShopVipTop.h"
#include "Part/TextButton.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/StoreMessages.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

constexpr int kItemScore = 1;

class StoreDialogs : public SceneFixture {
protected:
    // The second number is the experience at which a level ends: 100 for level 0, 200 for level 1
    // and so on.
    void setVipTable(size_t rows)
    {
        mHub.vip().levels.clear();
        for (size_t level = 0; level < rows; ++level)
            mHub.vip().levels.push_back({int(level), int(100 * (level + 1)), {}});
    }

    // A pack with a single item, 50000 of the score, so the cases differ just by index, price and
    // badge.
    static CShopData pack(int shopIndex, int price, int badge = CShopData::kNoBadge)
    {
        return {shopIndex, price, badge, "", "tip", {{kItemScore, 50'000}}};
    }

    // The amounts start with VIP 1, so level 4 reads the fourth entry, 40, and level 10 the last,
    // 100.
    void fillVipShop(bool bought = false)
    {
        CVipStoreData daily;
        // Assigns the part shared with ordinary packs and leaves the fields of the daily pack to
        // the lines below.
        static_cast<CShopData&>(daily) = pack(20, 499);
        daily.amountByVipLevel = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        daily.bought = bought;
        mHub.shop().vipStoreList = {daily};
    }

    // Empty for a node that is no sprite or has no texture, so callers can compare names without
    // checking first.
    static std::string imageOf(engine::Node* node)
    {
        const auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->frame().texture ? sprite->frame().texture->name() : "";
    }

    /// The enabled state of each visible button whose image is that one, in drawing order.
    static std::vector<bool> buttonsEnabled(const std::string& image)
    {
        std::vector<bool> states;
        for (engine::ImageItem* item : shown<engine::ImageItem>()) {
            if (imageOf(item->normalImage()) == image)
                states.push_back(item->isEnabled());
        }
        return states;
    }
};

} // namespace

TEST_F(StoreDialogs, TheVipPagesAreThoseThatHavePicturesAndTheArrowsStopAtTheEnds)
{
    // Level 0 has no page, so 11 rows give 10 pages and 2 rows give 1; 14 rows still give 10, as
    // there are no more pictures. Pages count from 0: level 4 opens page 3, and asking for the
    // next level from 3 opens the same one. At level 10 there is no next, so it stays at 9.
    const struct {
        size_t rows;
        int level;
        bool next;
        int page, pages;
    } cases[] = {{11, 0, false, 0, 10}, {11, 3, true, 3, 10},   {11, 10, true, 9, 10},
                 {11, 4, false, 3, 10}, {14, 10, false, 9, 10}, {2, 0, false, 0, 1}};
    for (const auto& c : cases) {
        setVipTable(c.rows);
        mSelf.vipLevel = c.level;
        const auto vip = show(new MenuVip(c.next, 0));
        EXPECT_EQ(vip->currentPage(), c.page) << c.rows << " " << c.level;
        EXPECT_EQ(vip->pageCount(), c.pages);
        // One step more than there are pages, so the end is passed from whatever page the dialog
        // opened on.
        for (int i = 0; i < c.pages + 1; ++i)
            vip->goNextPage();
        EXPECT_EQ(vip->currentPage(), c.pages - 1);
        vip->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(StoreDialogs, OnlyTheOwnLevelsDailyPackNotYetBoughtCanBeBought)
{
    setVipTable(11);
    // At level 0 the pack of VIP 1 is shown and its button stays enabled, as a tap there leads on
    // to the newbie offer. At level 4 the next pack can be seen with its 50 but not bought. Level
    // 10 has no next and keeps its own pack.
    const struct {
        int level;
        bool bought, next;
        std::string tip, bonus;
        bool buyable;
    } cases[] = {
        {0, false, false, TextMng::getFmt("VipShopNeedsVip_D", 1), "10", true},
        {4, false, false, TextMng::get("VipShopOncePerDay"), "40", true},
        {4, false, true, TextMng::getFmt("VipShopNeedsVip_D", 5), "50", false},
        {10, false, true, TextMng::get("VipShopOncePerDay"), "100", true},
        {4, true, false, TextMng::get("VipShopBoughtToday"), "40", false},
    };
    for (const auto& c : cases) {
        mSelf.vipLevel = c.level;
        fillVipShop(c.bought);
        const auto shop = show(new MenuVipShop);
        shop->flushNumber(c.next);
        EXPECT_THAT(shownTexts(), AllOf(Contains(c.tip), Contains(c.bonus), Contains("50000"))) << c.level;
        EXPECT_THAT(buttonsEnabled("image_menu_vip_store_buy.png"), ElementsAre(c.buyable)) << c.level;
        shop->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(StoreDialogs, AnEmptyVipShopShowsNothingToBuy)
{
    // Without a pack the amount falls back to 0 and the button is disabled instead of missing.
    mHub.shop().vipStoreList.clear();
    mSelf.vipLevel = 3;
    show(new MenuVipShop);
    EXPECT_THAT(shownTexts(), Contains("0"));
    EXPECT_THAT(buttonsEnabled("image_menu_vip_store_buy.png"), ElementsAre(false));
}

TEST_F(StoreDialogs, AtVipZeroBuyingLeadsToTheNewbieOfferInsteadOfTheShop)
{
    setVipTable(11);
    mSelf.vipLevel = 0;
    fillVipShop();
    const auto shop = show(new MenuVipShop);
    wait(0.2f);
    // The place of the buy button, measured from the middle of the screen.
    tap(ccex::P::middle(113, -305));
    wait(0.2f);
    EXPECT_FALSE(shop);
    EXPECT_THAT(shown<MenuNewbie>(), SizeIs(1));
}

TEST_F(StoreDialogs, TheNewbieOfferIsTheLargePackAloneOrTheSmallOnesAndFollowsAPurchase)
{
    // Reads the state from the items on the screen, so it shows whether an open dialog has
    // followed a purchase.
    const auto forSale = [this] {
        std::vector<bool> states;
        for (MenuNewbieItem* item : shown<MenuNewbieItem>())
            states.push_back(item->isForSale());
        return states;
    };
    // The fourth pack, 33, is the large one. Buying it closes the whole offer. Buying a small one
    // closes that one and the large one, so after 30 the packs 31 and 32 remain. The third case
    // starts with 31 bought and ends with 30 alone.
    const struct {
        std::vector<bool> bought, forSale;
        int purchase;
        std::vector<bool> forSaleAfter;
    } cases[] = {{{false, false, false, false}, {true, true, true, true}, 33, {false, false, false, false}},
                 {{false, false, false, false}, {true, true, true, true}, 30, {false, true, true, false}},
                 {{false, true, false, false}, {true, false, true, false}, 32, {true, false, false, false}},
                 {{false, false, false, true}, {false, false, false, false}, 30, {false, false, false, false}}};
    for (const auto& c : cases) {
        mHub.shop().newbieList.clear();
        for (size_t i = 0; i < c.bought.size(); ++i) {
            mHub.shop().newbieList.push_back(pack(30 + int(i), 99));
            mHub.shop().newbieList.back().bought = c.bought[i];
        }
        const auto offer = show(new MenuNewbie);
        EXPECT_EQ(forSale(), c.forSale);
        // The large pack may be greyed in the dialog because of a small one, but this must not
        // mark it as bought in the hub.
        EXPECT_FALSE(mHub.shop().newbieList[3].bought && !c.bought[3]) << "the hub keeps its flags";
        mHub.shop().onBuyItemOK(c.purchase);
        EXPECT_EQ(forSale(), c.forSaleAfter) << "after buying " << c.purchase;
        // The hub's own answer must agree with the items: available while at least one can be
        // bought.
        EXPECT_EQ(mHub.shop().isNewbieAvailible(), std::ranges::count(c.forSaleAfter, true) > 0);
        offer->removeFromParent();
        wait(0.1f);
    }
    // The offer needs all four packs; with three the dialog shows no buttons.
    mHub.shop().newbieList.resize(3);
    show(new MenuNewbie);
    EXPECT_THAT(shown<TextButton>(), IsEmpty());
}

TEST_F(StoreDialogs, AGreyedNewbiePackSaysWhyAndOrdersNothing)
{
    // Pack 30 is bought, which greys it for one reason and the large pack 33 for another. The two
    // taps below expect these two different texts.
    mHub.shop().newbieList = {pack(30, 99), pack(31, 299), pack(32, 499), pack(33, 999)};
    mHub.shop().newbieList[0].bought = true;
    show(new MenuNewbie);
    wait(0.5f);
    // Drops what opening the dialog has sent, so the check at the end concerns the taps alone.
    mServer.forgetRequests();
    const struct {
        engine::Vec2 button;
        const char* why;
    } cases[] = {{{-384, -190}, "NewbiePackOnce"}, {{336, -220}, "NewbiePackExcluded"}};
    for (const auto& c : cases) {
        tap(ccex::P::middle(c.button));
        wait(0.2f);
        EXPECT_THAT(shownTexts(), Contains(TextMng::get(c.why)));
        // Clears the tip, so the next check cannot find the text of this one.
        for (MenuTips* tips : shown<MenuTips>())
            tips->removeFromParent();
        wait(0.1f);
    }
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
}

TEST_F(StoreDialogs, TheStoreShowsSixPacksAndDropsEachDoubleMarkWithItsPacksFirstPurchase)
{
    setVipTable(11);
    Locz::Get()->server = kServerOverseas;
    mHub.shop().storeList.clear();
    // One pack more than the store has room for. The first two carry the double mark, the others
    // different badges.
    for (int i = 0; i < 7; ++i)
        mHub.shop().storeList.push_back(pack(i + 1, 12345, i < 2 ? CShopData::kFirstBuyDoubled : i));
    show(new MenuStore);
    wait(0.5f);
    EXPECT_THAT(shown<MenuStoreItem>(), SizeIs(6));
    const auto marks = [] {
        return std::ranges::count_if(shown<engine::Sprite>(), [](engine::Sprite* sprite) {
            return imageOf(sprite) == "image_menu_store_flag_double.png";
        });
    };
    EXPECT_EQ(marks(), 2);
    // The price is in hundredths: 12345 becomes $123.45 on this server.
    EXPECT_THAT(shownTexts(), Contains("$123.45"));

    mHub.shop().onBuyItemOK(3);
    EXPECT_EQ(marks(), 2) << "a pack without the mark";
    mHub.shop().onBuyItemOK(1);
    EXPECT_EQ(marks(), 1) << "the second pack still doubles, the first no more";
    mHub.shop().onBuyItemOK(2);
    EXPECT_EQ(marks(), 0);
}

TEST_F(StoreDialogs, ACollectedMonthCardIsRefusedWithoutAskingTheServer)
{
    CommonInfoMng& card = mHub.commonInfo();
    // The card still runs for 5 days but today's share is taken, so the refusal is due to the
    // second flag and not to an expired card.
    card.monthCardDaysLeft = 5;
    card.monthCardCollectable = false;
    show(new MenuMCard);
    wait(0.5f);
    mServer.forgetRequests();
    tap(ccex::P::middle(-160, -245));
    wait(0.2f);
    EXPECT_THAT(shownTexts(), Contains(TextMng::get("MCardCollectedToday")));
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_get_month_card::kId)));
}

TEST_F(StoreDialogs, AMonthCardWithoutItsPackShowsTheStandInPriceAndStillOrdersTheCard)
{
    constexpr int kCardPack = 31;
    constexpr uint8_t kRefused = 1;
    // The price would come from this list, but the index to order comes from the common info. So
    // the order still names pack 31 while the price falls back.
    mHub.shop().monthCardList.clear();
    mHub.commonInfo().monthCardShopIndex = kCardPack;
    // The same fallback amount in two forms: with currency sign and decimals overseas, as a plain
    // number on the other server.
    const struct {
        ServerKind server;
        std::string price;
    } cases[] = {{kServerOverseas, "$99.99"}, {kServerAndroid, "9999"}};
    for (const auto& c : cases) {
        Locz::Get()->server = c.server;
        show(new MenuMCard);
        wait(0.5f);
        EXPECT_TRUE(showsText(c.price)) << c.price;
        mServer.forgetRequests();
        tap(ccex::P::middle(0, -245));
        wait(0.2f);
        EXPECT_EQ(mServer.take<req_common_recharge_order>().shopIndex, kCardPack) << c.price;
        res_common_recharge_order refusal;
        refusal.result = kRefused;
        // Answers the order before the dialog goes, so the next round starts without one pending.
        mServer.deliver(refusal);
        scene().menuLayer()->removeAllChildren();
        wait(0.1f);
    }
}

TEST_F(StoreDialogs, TheRechargeReportGoesOutAsOftenAsTheDayAllows)
{
    RemoteConfig::Get()->read(R"({"z_charge_feedback": 2})");
    const auto report = [this] {
        auto* dialog = new MenuFeedback;
        show(dialog);
        wait(0.5f);
        tap(ccex::P::middle(-235, -22));
        tap(ccex::P::middle(0, -155));
        wait(0.1f);
        // Counts over the whole test, as the requests are not cleared between reports. A result
        // equal to the one before means that nothing was sent.
        return std::ranges::count(mServer.requestIds(), req_recharge_feedback::kId);
    };
    EXPECT_EQ(report(), 1);
    EXPECT_EQ(report(), 2);
    // The limit of 2 is reached, so the third report of the day stays unsent.
    EXPECT_EQ(report(), 2);
    // A day later the count starts again: the third request goes out and the saved number is 1,
    // not 3.
    mClock.advanceSeconds(24 * 3600);
    EXPECT_EQ(report(), 3);
    EXPECT_EQ(LocalSave::Get()->getFeedbackShopCount(), 1);
}

TEST_F(StoreDialogs, TheVipBarFollowsARiseWhoseLevelComesAfterItsExperience)
{
    setVipTable(11);
    Locz::Get()->server = kServerOverseas;
    mSelf.vipLevel = 1;
    // Level 1 ends at 200, so 50 are missing, shown as 0.5 up to level 2.
    mSelf.vipExp = 150;
    show(new ShopVipTop);
    const auto asks = [](int level) { return showsText(TextMng::getFmt("VipChargeFmt1_FD", 0.5, level)); };
    EXPECT_TRUE(asks(2));
    // The experience has passed 200 while the level still says 1. Measured by the level this would
    // be 200 - 250 = -50; measured by the experience it is 300 - 250 = 50, again 0.5, now up to
    // level 3.
    mSelf.vipExp = 250;
    mSelf.infoChanged.emit();
    EXPECT_TRUE(asks(3)) << "between the two notices, the level after the rise, and never a negative amount";
    mSelf.vipLevel = 2;
    mSelf.infoChanged.emit();
    EXPECT_TRUE(asks(3));
}

TEST_F(StoreDialogs, PaymentPagesOpenOnlyAsWebAddressesAndAMissingOneSaysSo)
{
    // An address that is empty or does not start as a web address opens nothing and brings the
    // message instead. The browser page gets the uid and the pack's index, the page inside the app
    // the uid and a second argument.
    const struct {
        const char* config;
        const engine::JavaMethod& opener;
        std::vector<FakeJava::Texts> opened;
    } cases[] = {
        {R"({"web_pay_use": true, "web_pay_url": "https://pay.example/"})",
         Zorv::Java::kOpenLinkInBrowser,
         {{"https://pay.example/?uid=" + std::to_string(kSelfUid) + "&item=7"}}},
        {R"({"web_pay_use": true, "web_pay_url": ""})", Zorv::Java::kOpenLinkInBrowser, {}},
        {R"({"web_pay_use": true, "web_pay_url": "file:///etc/passwd"})", Zorv::Java::kOpenLinkInBrowser, {}},
        {R"({"mol_url": "https://mol.example/", "mol_lan": "en"})",
         Zorv::Java::kOpenLinkInApp,
         {{"https://mol.example/?uid=" + std::to_string(kSelfUid), "*"}}},
        {R"({"mol_url": "ftp://mol.example/", "mol_lan": "en"})", Zorv::Java::kOpenLinkInApp, {}},
    };
    setVipTable(11);
    mHub.shop().storeList = {pack(7, 99)};
    for (const auto& c : cases) {
        RemoteConfig::Get()->read(c.config);
        // The recorded calls pile up over the rounds, so just those after this number belong to
        // the current one.
        const size_t before = mJava.calls(c.opener).size();
        mServer.forgetRequests();
        show(new MenuStore);
        wait(0.5f);
        // The two ways to pay have separate buttons; a configured mol_url decides which one is
        // tapped.
        tap(RemoteConfig::Get()->mol_url.empty() ? ccex::P::middle(-415, 26) : engine::Vec2{111, 577});
        wait(0.2f);
        const std::vector<FakeJava::Texts> calls = mJava.calls(c.opener);
        EXPECT_EQ(std::vector(calls.begin() + std::ptrdiff_t(before), calls.end()), c.opened) << c.config;
        EXPECT_EQ(showsText(TextMng::get("PayPageMissing")), c.opened.empty()) << c.config;
        // Whether the page opens or not, the tap must not fall back to an order through the
        // server.
        EXPECT_THAT(mServer.requestIds(), Not(Contains(req_recharge_order::kId))) << c.config;
        scene().menuLayer()->removeAllChildren();
        wait(0.1f);
    }
}

namespace {

// Runs the fixture at the greatest design width, where parts placed from different edges would
// drift apart.
class WideStoreDialogs : public SceneFixture {
protected:
    WideStoreDialogs() : SceneFixture(kMaxDesignWidth) {}
};

} // namespace

TEST_F(WideStoreDialogs, TheMonthCardsStampStaysOnItsBagUnderTheDailyAmount)
{
    CommonInfoMng& card = mHub.commonInfo();
    card.monthCardDaysLeft = 5;
    card.monthCardCollectable = false;
    card.monthCardDailyScore = 30'000;
    show(new MenuMCard);
    wait(0.5f);
    const std::vector<engine::TextNode*> labels = shown<engine::TextNode>();
    const auto daily = std::ranges::find(labels, std::string("30000"), &engine::TextNode::text);
    std::vector<engine::Sprite*> stamps = shown<engine::Sprite>();
    // Keeps the stamp pictures alone, so the size check below also proves that there is exactly
    // one.
    std::erase_if(stamps, [](engine::Sprite* sprite) {
        return !sprite->frame().texture || sprite->frame().texture->name() != "image_signin_ok.png";
    });
    ASSERT_NE(daily, labels.end());
    ASSERT_THAT(stamps, SizeIs(1));
    // Compares the horizontal centres of the stamp and the amount; 20 units of difference are
    // allowed.
    EXPECT_NEAR(stamps[0]->worldBox().centre().x, (*daily)->worldBox().centre().x, 20);
}
