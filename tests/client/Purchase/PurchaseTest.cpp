// Each store flavour from the order to its end, over a real connection, with the store's SDK answering as a test says.

#include "Config/Channel.h"
#include "Data/ShopItemMng.h"
#include "Data/StoreMng.h"
#include "Protocol/StoreMessages.h"
#include "Purchase/IAP.h"
#include "Requests/Send.h"
#include "shared/android/JavaCallbacks.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

#include <limits>

using namespace testing;
using ccex::P;
using Requests::make;
using Zorv::Callbacks::OnResult;
using Calls = std::vector<std::vector<std::string>>;
using enum StoreMng::State;

namespace {

constexpr int kPack = 3;
// Above 2147483647 but below 2 to the 32nd: a valid order that would turn negative in a signed
// 32-bit variable.
constexpr uint64_t kOrder = 4'000'000'000;
constexpr uint8_t kSpendingLimit = 4;
/// The pay-way dialog's two buttons lie either side of its middle.
constexpr float kPayWayButtonX = 105;
const std::string kPaymentFailed = "The payment failed.";

// Notes each shop index reported as bought; an empty list means that nothing was credited.
class ShopLayer : public RecordingLayer {
public:
    using RecordingLayer::RecordingLayer;

    void onShopItemUpdate(int shopIndex) override { bought.push_back(shopIndex); }

    std::vector<int> bought;
};

// Puts one pack on sale in the given channel and starts the shop as the lobby would. A test then
// plays both other sides: reply() and verified() speak for the server, answer() for the store's
// SDK, while sdkCalls() and verification() read what the client sent them.
class Purchases : public SceneFixture {
protected:
    explicit Purchases(Channel::Row channel = Channel::kGplay1)
    {
        Version = channel;
        scene().replaceGame(mLayer);
        CShopData pack{.shopIndex = kPack, .price = 199, .productId = "pack.gold.1"};
        pack.contents = {{kItemScore, 5000}};
        // Filled before InitShop, because the Play store's gp-init call carries the product ids of
        // this list.
        mHub.shop().storeList = {pack};
        mStore.init();
        // As the lobby does whenever it loads.
        IAP::InitShop();
        IAP::TryVerifyShopOrder();
        // Taking the start-up calls here leaves a test body with just the calls it causes itself.
        mStartCalls = sdkCalls();
    }

    // Version outlives the fixture, so it is reset for the tests that follow.
    ~Purchases() override { Version = 0; }

    /// What the SDK was asked since the last look.
    Calls sdkCalls()
    {
        Calls calls = mJava.sdkCalls();
        // The recorded list keeps growing, so the part already seen is cut off: with 1 seen and 3
        // recorded, 2 are returned and 3 count as seen.
        calls.erase(calls.begin(), calls.begin() + static_cast<long>(std::min(mSdkCallsSeen, calls.size())));
        mSdkCallsSeen += calls.size();
        return calls;
    }

    /// The SDK's answer arrives on the next frame.
    void answer(const std::string& command, const std::string& result)
    {
        OnResult(command, result);
        mScreen.step();
    }

    void reply(auto message)
    {
        mServer.deliver(std::move(message));
        mScreen.step();
    }

    // Can also arrive unasked, as it does for the stores where the server itself reports the
    // payment. The 77 comes back in the failure text.
    void verified(uint8_t result, uint64_t order = kOrder)
    {
        reply(make<res_recharge_verify>(result, order, 0, kPack, 0, 77, std::string()));
    }

    /// The order's receipt, as the server received it.
    std::string verification()
    {
        // Taking the request removes it, so an empty request list afterwards means that no second
        // verification was sent.
        const auto request = mServer.take<req_gplay_recharge_verify>();
        EXPECT_EQ(request.orderId, kOrder);
        return request.receipt;
    }

    StoreMng& mStore = *StoreMng::Get();
    ShopLayer* mLayer = new ShopLayer(mEvents);
    size_t mSdkCallsSeen = 0;
    Calls mStartCalls;
};

struct OwnChannel : Purchases {
    OwnChannel() : Purchases(Channel::kKexo1) {}

    /// In the dialog that the purchase opens.
    void choosePayWay(float x)
    {
        // Gives the dialog time to open before the tap; x counts from its middle, negative for
        // WeChat and positive for Alipay.
        wait(1);
        tap(P::middle(x, 0));
    }
};

} // namespace

TEST_F(Purchases, APlayStorePaymentIsVerifiedOnceAndCredited)
{
    EXPECT_THAT(mStartCalls, ElementsAre(ElementsAre("gp-init", StartsWith("pack.gold.1\n"))));
    ASSERT_TRUE(IAP::BuyShopItem(kPack));
    EXPECT_EQ(mServer.take<req_recharge_order>().shopIndex, kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    EXPECT_THAT(sdkCalls(), ElementsAre(ElementsAre("gp-pay", "pack.gold.1\n" + std::to_string(kOrder))));
    EXPECT_EQ(mStore.state(), Ordered);

    // The receipt is saved before the result arrives, and that alone makes the order Paid. The
    // verification goes out on gp-result, where an empty text means success and any other text is
    // shown as the reason.
    answer("gp-save-receipt", "receipt-1");
    EXPECT_EQ(mStore.state(), Paid);
    answer("gp-result", "");
    EXPECT_EQ(verification(), "receipt-1");
    verified(kResultOk);
    EXPECT_EQ(mStore.state(), Verified);
    EXPECT_TRUE(showsText(TextMng::get("IapSuccess")));
    EXPECT_THAT(mLayer->bought, ElementsAre(kPack));

    // A verified order has nothing left to verify, so another lobby visit must stay silent.
    IAP::TryVerifyShopOrder();
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
}

TEST_F(Purchases, ACancelledPaymentEndsWithoutAVerification)
{
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    // Drops the order request, so that the empty list below speaks of verifications alone.
    mServer.forgetRequests();
    answer("gp-result", "cancelled");
    EXPECT_TRUE(showsText(TextMng::getFmt("NotBuy_S", "cancelled")));
    // No receipt was saved, so the order never became Paid.
    EXPECT_EQ(mStore.state(), Ordered);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    EXPECT_THAT(mLayer->bought, IsEmpty());
}

TEST_F(Purchases, ARefusedOrderOrReceiptIsShownAndPaysNothing)
{
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kSpendingLimit, 0, 0));
    EXPECT_TRUE(showsText(TextMng::get("ChargeMaxTips")));
    EXPECT_THAT(sdkCalls(), IsEmpty());

    mServer.forgetRequests();
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    answer("gp-save-receipt", "forged");
    answer("gp-result", "");
    verification();
    verified(9);
    EXPECT_EQ(mStore.state(), Failed);
    // The text names the order, the server's result code and the 77 that verified() sends along.
    EXPECT_TRUE(showsText(TextMng::getFmt("IapFailed_LDD", kOrder, 9, 77)));
    EXPECT_THAT(mLayer->bought, IsEmpty());
}

TEST_F(Purchases, AnOrderBeyondWhatTheStoresTakeIsARefusalAndASpoiltOneIsNeverShown)
{
    // This is 4294967301, whose low 32 bits are 5; cut down to 32 bits it would pass for order 5.
    constexpr uint64_t kBeyond = (uint64_t{1} << 32) + 5;
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kBeyond, 0));
    // The 0 is the server's result code: the reply itself reports success, and the client refuses
    // it for its order id.
    EXPECT_TRUE(showsText(TextMng::get("GetOrderFilure") + "0"));
    EXPECT_THAT(sdkCalls(), IsEmpty());
    EXPECT_EQ(mStore.orderId(), 0);

    // The failed verification names the order that went for it.
    mServer.forgetRequests();
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    answer("gp-save-receipt", "forged");
    answer("gp-result", "");
    verification();
    // The id in this reply is useless, so the message has to take the order from the client's own
    // record.
    verified(9, std::numeric_limits<uint64_t>::max());
    EXPECT_TRUE(showsText(TextMng::getFmt("IapFailed_LDD", kOrder, 9, 77)));
}

TEST_F(Purchases, TheSecondOfTwoOpenNewbieOrdersIsSaidToBeProcessedAsInEveryStore)
{
    constexpr uint8_t kNewbieOfferTaken = 204;
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    answer("gp-save-receipt", "receipt-2");
    answer("gp-result", "");
    verification();
    verified(kNewbieOfferTaken);
    // This code gets its own message in place of the general failure, yet the order still ends as
    // Failed and credits nothing.
    EXPECT_TRUE(showsText(TextMng::get("OrderCompleted")));
    EXPECT_FALSE(showsText(TextMng::get("IapFailed")));
    EXPECT_EQ(mStore.state(), Failed);
    EXPECT_THAT(mLayer->bought, IsEmpty());
}

TEST_F(Purchases, APaidOrderOutlivesAKillAndIsVerifiedBeforeAnyNewOrder)
{
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    answer("gp-save-receipt", "receipt-1");
    mServer.forgetRequests();

    // Killed before the store's result: the next start has only the saved record, and its lobby verifies it.
    mStore.init();
    ASSERT_EQ(mStore.state(), Paid);
    IAP::TryVerifyShopOrder();
    EXPECT_EQ(verification(), "receipt-1");
    // With a paid order open, buying returns false and sends the saved receipt again instead of
    // ordering.
    EXPECT_FALSE(IAP::BuyShopItem(kPack));
    EXPECT_EQ(verification(), "receipt-1") << "a new order would overwrite the receipt";
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    verified(kResultOk);
    EXPECT_THAT(mLayer->bought, ElementsAre(kPack));
    IAP::TryVerifyShopOrder();
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    // Once the order is verified its receipt is no longer needed, and buying sends an order
    // request again.
    EXPECT_TRUE(IAP::BuyShopItem(kPack));
    EXPECT_THAT(mServer.requestIds(), ElementsAre(req_recharge_order::kId));
}

TEST_F(Purchases, AStoreAnswerWithoutAGameSceneWaitsForTheNextLobby)
{
    IAP::BuyShopItem(kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    answer("gp-save-receipt", "receipt-1");
    mServer.forgetRequests();
    // The plain scene takes the game's place, and the step after it lets the change happen before
    // GameScene is checked.
    engine::stage().replaceScene(new engine::Scene);
    mScreen.step();
    ASSERT_EQ(GameScene::Get(), nullptr);

    answer("gp-result", "");
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    // Staying Paid is what lets a later TryVerifyShopOrder send the receipt.
    EXPECT_EQ(mStore.state(), Paid);
}

TEST_F(OwnChannel, WeChatAndAlipayPayWhatTheServerOrdered)
{
    ASSERT_TRUE(IAP::BuyShopItem(kPack));
    choosePayWay(-kPayWayButtonX);
    EXPECT_EQ(mServer.take<req_wx_recharge_order>().shopIndex, kPack);
    reply(make<res_wx_recharge_order>(kResultOk, kOrder, 0, "a", "b", "c", "d"));
    // The four texts go to the SDK in the server's order, one per line.
    EXPECT_THAT(sdkCalls(), ElementsAre(ElementsAre("kexo-buy-wx", "a\nb\nc\nd")));
    answer("kexo-buy-wx", "ok");
    EXPECT_FALSE(showsText(kPaymentFailed));

    IAP::BuyShopItem(kPack);
    choosePayWay(kPayWayButtonX);
    EXPECT_THAT(mServer.take<req_common_recharge_order>().arguments, ElementsAre("alipay"));
    reply(make<res_common_recharge_order>(kResultOk, kOrder, 0, std::vector<std::string>{}));
    EXPECT_TRUE(showsText(kPaymentFailed)) << "an order without parameters cannot be paid";
    EXPECT_THAT(sdkCalls(), IsEmpty());

    IAP::BuyShopItem(kPack);
    choosePayWay(kPayWayButtonX);
    reply(make<res_common_recharge_order>(kResultOk, kOrder, 0, std::vector<std::string>{"sign=1"}));
    EXPECT_THAT(sdkCalls(), ElementsAre(ElementsAre("kexo-buy-ali", "sign=1")));
    // Dialogs are counted because the same failure text was already shown above and would prove
    // nothing here.
    const size_t dialogs = dialogCount();
    answer("kexo-buy-ali", "cancelled");
    EXPECT_EQ(dialogCount(), dialogs + 1);
}

TEST_F(OwnChannel, AnOrderWithoutAnIdIsARefusal)
{
    IAP::BuyShopItem(kPack);
    choosePayWay(-kPayWayButtonX);
    // A successful result does not make up for order id 0.
    reply(make<res_wx_recharge_order>(kResultOk, 0, 0, "a", "b", "c", "d"));
    EXPECT_TRUE(showsText(TextMng::get("GetOrderFilure") + "0"));
    EXPECT_THAT(sdkCalls(), IsEmpty());
    IAP::BuyShopItem(kPack);
    choosePayWay(-kPayWayButtonX);
    // This is 4294967296, the first id that no longer fits 32 bits; its low half is 0.
    reply(make<res_wx_recharge_order>(kResultOk, uint64_t{1} << 32, 0, "a", "b", "c", "d"));
    EXPECT_THAT(sdkCalls(), IsEmpty()) << "beyond what the stores take";
}

namespace {

// The base for stores whose order goes through the server under the store's name, unless a derived
// channel orders otherwise. Mi is the default.
struct ChannelStores : Purchases {
    explicit ChannelStores(Channel::Row channel = Channel::kMi) : Purchases(channel) {}
};

struct PartnerStore : ChannelStores {
    PartnerStore() : ChannelStores(Channel::kZpgameV1) {}
};

struct VivoStore : ChannelStores {
    VivoStore() : ChannelStores(Channel::kVivo) {}
};

} // namespace

TEST_F(ChannelStores, TheStoreIsNamedInTheOrderAndTheServerSaysWhenItIsPaid)
{
    ASSERT_TRUE(IAP::BuyShopItem(kPack));
    const auto order = mServer.take<req_common_recharge_order>();
    EXPECT_EQ(order.shopIndex, kPack);
    EXPECT_THAT(order.arguments, ElementsAre("MI"));
    reply(make<res_common_recharge_order>(kResultOk, kOrder, 0, std::vector<std::string>{}));
    EXPECT_THAT(sdkCalls(), ElementsAre(ElementsAre("mi-pay", "199\n" + std::to_string(kOrder) + "\n1001")));
    answer("mi-pay", "ok");
    // The SDK's ok credits nothing here; the pack counts as bought when the server's verification
    // arrives, without any request for it.
    EXPECT_THAT(mLayer->bought, IsEmpty());

    verified(kResultOk);
    EXPECT_TRUE(showsText(TextMng::get("IapSuccess")));
    EXPECT_THAT(mLayer->bought, ElementsAre(kPack));
    // Result 1 is shown as an already completed order and must not credit the pack a second time.
    verified(1);
    EXPECT_TRUE(showsText(TextMng::get("OrderCompleted")));
    EXPECT_THAT(mLayer->bought, SizeIs(1));
}

TEST_F(ChannelStores, ARefusedOrderReachesNoStore)
{
    IAP::BuyShopItem(kPack);
    // The reply has a usable order id, but a result other than kResultOk decides first.
    reply(make<res_common_recharge_order>(7, kOrder, 0, std::vector<std::string>{}));
    EXPECT_TRUE(showsText(TextMng::get("GetOrderFilure") + "7"));
    EXPECT_THAT(sdkCalls(), IsEmpty());
}

TEST_F(VivoStore, AnOrderWithoutTheStoresTextsIsNotPaid)
{
    // None and five texts are both too few; the call below goes through with six.
    for (const size_t texts : {0, 5}) {
        IAP::BuyShopItem(kPack);
        reply(make<res_common_recharge_order>(kResultOk, kOrder, 0, std::vector<std::string>(texts, "t")));
        EXPECT_TRUE(showsText(TextMng::get("IapFailed") + "error server arg")) << texts;
    }
    // The outer Contains looks through the calls and the inner one through a call's strings, so
    // other SDK calls do not disturb the check.
    EXPECT_THAT(sdkCalls(), Not(Contains(Contains("vivo-pay"))));

    IAP::BuyShopItem(kPack);
    reply(
        make<res_common_recharge_order>(kResultOk, kOrder, 0, std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_THAT(sdkCalls(), Contains(ElementsAre("vivo-pay", "1\n2\n3\n4\n5\n6")));
    answer("vivo-pay", "cancel");
    EXPECT_TRUE(showsText(TextMng::get("IapCancel")));
}

TEST_F(PartnerStore, OrdersAreSavedAndAFailedPaymentIsShown)
{
    ASSERT_TRUE(IAP::BuyShopItem(kPack));
    EXPECT_EQ(mServer.take<req_recharge_order>().shopIndex, kPack);
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    EXPECT_EQ(mStore.orderId(), static_cast<int64_t>(kOrder));
    // This store gets the order id and 1001 joined by an underscore in one line, unlike the Mi
    // store, which gets them on separate lines.
    EXPECT_THAT(sdkCalls(), Contains(ElementsAre("zp-pay", "pack.gold.1\n199\n" + std::to_string(kOrder) + "_1001")));
    answer("zp-pay", "declined");
    EXPECT_TRUE(showsText(TextMng::get("IapFailed") + "declined"));
}

namespace {

struct AppStore : Purchases {
    AppStore() : Purchases(Channel::kIos1) {}
};

} // namespace

TEST_F(AppStore, HasNothingOnOfferOnThisPlatform)
{
    ASSERT_TRUE(IAP::BuyShopItem(kPack));
    reply(make<res_recharge_order>(kResultOk, kOrder, 0));
    // The 3 is kPack. The server's order is accepted, so the state stays Ordered although the
    // store cannot sell the pack.
    EXPECT_TRUE(showsText(TextMng::getFmt("IapFailedToBuy_D", 3)));
    EXPECT_EQ(mStore.state(), Ordered);
}
