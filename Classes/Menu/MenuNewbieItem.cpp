/*
 * Draws one pack and switches its button between buying and telling why the pack can't be bought.
 * The constructor sets the button from the pack's own bought flag, and later calls of showOffer
 * bring the shop's current state. A pack without contents has its button disabled at the start,
 * and showOffer reads that as a mark to leave it alone for good.
 */
#include "Menu/MenuNewbieItem.h"

#include "Audio.h"
#include "Config/Channel.h"
#include "Config/TextMng.h"
#include "Data/Formatting.h"
#include "Menu/MenuTips.h"
#include "Part/TextButton.h"
#include "Part/WidgetKit.h"
#include "Purchase/IAP.h"

#include <algorithm>

namespace SrcMenuNewbie {
const SpriteInfo spBigBadge{"image_menu_nb_cn.png", {90, 210}};
const SpriteInfo spPacks[] = {{"image_menu_nb_1.png"},
                              {"image_menu_nb_2.png"},
                              {"image_menu_nb_3.png"},
                              {"image_menu_nb_4.png", {}, {0.5f, 0.39f}}};
const LabelSystemInfo lbPackText{26, {255, 255, 51}, {0, 130}};
constexpr Color textOutline{255, 51, 51};
const ButtonInfo3 btBuy{"image_menu_shared_bt_big.png", 3, {0, -125}};
/// The button's greyed frame alone, so that a pack no longer for sale still answers a tap.
const ButtonInfo3 btSoldOut{"image_menu_shared_bt_big.png", 1, {0, -125}, Anchor::kMiddle, false,
                            {0, -2.f / 3, -1, -1.f / 3}};
constexpr int buyFontSize = 26;
constexpr uint32_t buyTextRgba = 0xFFFF33FF;
const LabelAtlasInfo lbValue{"image_num_num_10.png", '0', 10, {-16, -72}, Anchor::kRight};
constexpr float valueScale = 0.6f;
/// The tip fits its pack's picture; the big pack's stands left of its badge, so that the badge covers none of it.
constexpr float textWidth = 190;
constexpr float bigTextWidth = 150;
constexpr Vec2 posBigText{-50, 210};
constexpr Vec2 posBigValue{-16, -60};
/// The pack's score is shown in ten thousands.
constexpr int64_t kScoreUnit = 10000;
} // namespace SrcMenuNewbie

MenuNewbieItem::MenuNewbieItem(std::function<void()>, const CShopData& pack, int index) : mShopIndex(pack.shopIndex)
{
    using namespace SrcMenuNewbie;
    // An index outside 0 to 3 gets the nearest picture, so 7 shows the big pack's. The big layout
    // below still needs exactly 3.
    addChild(LoadSprite(spPacks[std::clamp(index, 0, kBigPack)]));
    // Only the first content counts as the score, and the division drops the remainder: 1250000
    // shows as 125, 19999 as 1. An empty pack shows 0.
    const int64_t score = pack.contents.empty() ? 0 : pack.contents.front().count;
    auto* value = addChild(scaled(LoadLabel(lbValue, std::to_string(score / kScoreUnit)), valueScale));
    Label* text = addChild(LoadLabel(lbPackText, pack.tip));
    text->setOutline(textOutline, 3);
    text->setShrinkWidth(textWidth);

    // The callback is left empty here because showOffer sets it.
    mBuy = addChild(new TextButton(btBuy, formatPrice(pack.price, PriceStyle::kPack), buyFontSize, {}, buyTextRgba));
    if (Channel::is(Channel::kHtc))
        mBuy->label()->setTextColor(textOutline);
    else
        mBuy->label()->setOutline(textOutline, 3);
    // A pack that gives nothing is not sold.
    if (pack.contents.empty())
        mBuy->setEnabled(false);
    else
        showOffer(pack.bought ? NewbieOffer::Bought : NewbieOffer::ForSale);
    // Runs after the common layout, as it overrides the positions and the text width set there.
    if (index == kBigPack)
        buildBigPack(text, value);
}

void MenuNewbieItem::showOffer(NewbieOffer offer)
{
    using namespace SrcMenuNewbie;
    if (!mBuy->item()->isEnabled())
        return;
    mForSale = offer == NewbieOffer::ForSale;
    ResetButton(mBuy->item(), mForSale ? btBuy : btSoldOut);
    if (mForSale) {
        mBuy->item()->setCallback(withPressSound([shopIndex = mShopIndex] { IAP::BuyShopItem(shopIndex); }));
        return;
    }
    // Any state but ForSale and Bought counts as excluded. Both keys are string literals, so the
    // callback may keep the bare pointer.
    const char* why = offer == NewbieOffer::Bought ? "NewbiePackOnce" : "NewbiePackExcluded";
    mBuy->item()->setCallback(withPressSound([why] { MenuTips::ShowTips(TextMng::get(why)); }));
}

void MenuNewbieItem::buildBigPack(engine::Label* text, engine::Node* value)
{
    using namespace SrcMenuNewbie;
    text->setPosition(posBigText);
    text->setShrinkWidth(bigTextWidth);
    value->setPosition(posBigValue);
    addChild(LoadSprite(spBigBadge))->run(forever(sequence(scaleTo(1, 1.2f), scaleTo(1, 1))));
}
