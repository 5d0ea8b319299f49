/*
 * Shows the month card from the player's shared data and lets the player buy, renew or collect.
 * The constructor reads the card's state once to choose the price, the buttons and the stamp, and
 * then lets coins fall for show. A purchase goes to the shop by the card's shop index. A
 * collection goes to the server, and its reply updates both the shared data and the open dialog.
 */
#include "Menu/MenuMCard.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/Locz.h"
#include "Config/TextMng.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Data/ShopItemMng.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuTips.h"
#include "Part/CoinFlyBezier.h"
#include "Part/WidgetKit.h"
#include "Protocol/PlayerMessages.h"
#include "Purchase/IAP.h"
#include "Reply.h"

namespace SrcMenuMCard {
const SpriteInfo spTitle{"mcard_title.png", {1, 272}};
const SpriteInfo spCard{"mcard_0.png", {-2, 12}};
const SpriteInfo spDays{"mcard_1_x.png", {166, -84}, {0.5f, 0.2f}};
constexpr float daysTilt = -6;
constexpr float stopPulseAfter = 4;
const ButtonInfo3 btBuy{"image_menu_shared_bt_buy.png", 2, {0, -245}};
const ButtonInfo3 btRenew{"mcard_buy.png", 2, {157, -245}};
const ButtonInfo3 btCollect{"mcard_collect.png", 2, {-160, -245}};
const LabelSystemSimInfo lbRestDays{28, {400, -260}};
constexpr Color white{255, 255, 255};
const LabelSystemSimInfo lbPriceText{30, {-215, 182}};
constexpr float priceTextScaleX = 0.8f;
const LabelAtlasInfo lbPrice{"image_num_num_15.png", '0', 10, {-215, 182}};
const LabelAtlasInfo lbFirstAmount{"image_num_num_15.png", '0', 10, {53, 182}};
constexpr float bigDigitScale = 0.7f;
const LabelAtlasInfo lbDailyAmount{"image_num_num_10.png", '0', 10, {-146, 32}};
constexpr float dailyDigitScale = 0.6f;
/// Stamped on the card's bag, which stays in the middle of a wide screen too.
const SpriteInfo spStamp{"image_signin_ok.png", {-157, -99}};
/// From the card's bag to a pile on the card's floor, clear of the buttons below it.
constexpr Vec2 coinsFrom{-147, -55};
constexpr Vec2 coinsTo{-147, -165};
constexpr int coinCount = 20;
constexpr float coinSeconds = 4;
/// On its last day the card asks to be renewed.
constexpr int kLastDays = 2;
/// The price shown, in the edition's unit, while the card's pack is not among the packs.
constexpr int kUnlistedPrice = 9999;
} // namespace SrcMenuMCard

namespace {

// Returns the shared record itself and not a copy, so a change made through it is seen by whoever
// reads the card next.
CommonInfoMng& card()
{
    return DataMng::Get()->commonInfo();
}

} // namespace

MenuMCard::MenuMCard() : MenuMidBase(1, false, 0)
{
    using namespace SrcMenuMCard;
    setTitle("");
    addChild(centred(LoadSprite(spTitle)));
    addChild(centred(LoadSprite(spCard)));
    // Without its pack the card still shows a price, and the purchase of its shop index says how that goes.
    const CShopData* pack = DataMng::Get()->shop().getItem(card().monthCardShopIndex);
    buildCard(pack ? pack->price : SrcMenuMCard::kUnlistedPrice);
    buildButtons();
    // Not collectable alone would also fit a player without a card, so the days left are tested
    // too: both together mean that today's score has been taken.
    if (!card().monthCardCollectable && card().monthCardDaysLeft > 0)
        showSign();
    buildCoins();
}

void MenuMCard::buildCard(int price)
{
    using namespace SrcMenuMCard;
    Sprite* days = addChild(centred(LoadSprite(spDays)));
    days->setRotation(daysTilt);
    // One round lasts 0.6 seconds: 0.2 of shrinking and growing, then 0.4 of rest at full size.
    days->run(forever(sequence(scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1), delay(0.4f))));
    // After 4 seconds six rounds have taken 3.6, and the seventh is 0.4 in, within its rest. The
    // badge therefore stops at full size. A change to either timing can freeze it half shrunk.
    scheduleOnce("STOP", stopPulseAfter, [days] { days->stopAllActions(); });

    Label* rest =
        addChild(centred(LoadLabel(lbRestDays, TextMng::getFmt("MCardRestDays_D", card().monthCardDaysLeft))));
    rest->setOutline(white, 2);
    // Overseas prices are formatted text and need a system font. The digit strip used otherwise
    // holds just the ten digits, so it gets the bare number.
    if (Locz::Get()->isOutsea())
        addChild(centred(LoadLabel(lbPriceText, formatPrice(price, PriceStyle::kPack))))->setScaleX(priceTextScaleX);
    else
        addChild(scaled(centred(LoadLabel(lbPrice, std::to_string(price))), bigDigitScale));
    addChild(scaled(centred(LoadLabel(lbFirstAmount, std::to_string(card().monthCardInstantScore))), bigDigitScale));
    addChild(scaled(centred(LoadLabel(lbDailyAmount, std::to_string(card().monthCardDailyScore))), dailyDigitScale));
}

void MenuMCard::buildButtons()
{
    using namespace SrcMenuMCard;
    const int shopIndex = card().monthCardShopIndex;
    // Buying and renewing are the same purchase and share this closure. The dialog closes only
    // when the shop call returns true, and otherwise stays open for another try.
    const auto buy = withPressSound([this, shopIndex] {
        if (IAP::BuyShopItem(shopIndex))
            closeMenu();
    });
    Menu* menu = addChild(CreateMenu());
    const bool hasCard = card().monthCardDaysLeft > 0;
    menu->addChild(centred(LoadButton(hasCard ? btRenew : btBuy)))->setCallback(buy);
    // The collect button exists only with a running card. The buttons are built once and do not
    // follow later changes of the days left.
    if (hasCard)
        menu->addChild(centred(LoadButton(btCollect)))->setCallback(withPressSound([this] { collect(); }));
}

void MenuMCard::buildCoins()
{
    using namespace SrcMenuMCard;
    Audio::getInstance()->play("sound_split_coin.mp3");
    auto* coins =
        addChild(new CoinFlyBezierDrop(ccex::P::middle(coinsFrom), ccex::P::middle(coinsTo), coinCount, coinSeconds));
    coins->reset();
}

// Asks the server while the shared flag says that the score is waiting; otherwise it just tells
// the player why not. With 1 day left the message is that of the last day, with 2 or more the
// ordinary one.
void MenuMCard::collect()
{
    if (card().monthCardCollectable) {
        ClientHelper::DoReceiveMonthCardScore(
            awaitReply(this, [this](const res_get_month_card& reply) { onCollected(reply); }));
        return;
    }
    // Refused here: the server is not asked twice in a day.
    const bool lastDay = card().monthCardDaysLeft < SrcMenuMCard::kLastDays;
    MenuTips::ShowTips(TextMng::get(lastDay ? "MCardCollectedLastDay" : "MCardCollectedToday"));
}

void MenuMCard::onCollected(const res_get_month_card& reply)
{
    // A failure leaves the flag set, so the player can press the button again.
    if (reply.result != 0) {
        MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", res_get_month_card::kId, int(reply.result)));
        return;
    }
    MenuTips::ShowTips(TextMng::getFmt("ReceiveScores_D", int(card().monthCardDailyScore)));
    // Cleared only on success. From here on collect refuses by itself, which also keeps the stamp
    // from being added a second time.
    card().monthCardCollectable = false;
    showSign();
}

void MenuMCard::showSign()
{
    addChild(centred(LoadSprite(SrcMenuMCard::spStamp)));
}
