/*
 * Sells the VIP packs: a list of prices on one side, and on the other the chosen pack's base
 * amount, its bonus for a VIP level and the buy button. A tap on a row goes through selectItem to
 * flushNumber, which fills in the pack's side and lets showTip choose the tip and whether buy can
 * be pressed. The two switches call flushNumber directly, to compare the own level's bonus with
 * the next one's without changing the selection.
 */
#include "Menu/MenuVipShop.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Data/Lookup.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuStoreToVip.h"
#include "Menu/MenuVipShopItem.h"
#include "Menu/ShopVipTop.h"
#include "Part/MyTableView.h"
#include "Part/WidgetKit.h"
#include "Purchase/IAP.h"
#include "Screens.h"

namespace SrcMenuVipShop {
const SpriteInfo spBackground{"image_menu_vip_store.png"};
// Lowers everything that hangs on the content node together; the close button and the VIP bar are
// not on it and stay put.
constexpr float contentDrop = -40;
const SpriteInfo spForeground{"image_menu_vip_store_fg.png", {33, -55}};
constexpr Size listSize{246, 400};
constexpr Vec2 posList{-405, -92};
const ButtonInfo3 btOwnLevel{"image_menu_vip_store_switch.png", 2, {-157, -65}};
const ButtonInfo3 btNextLevel{"image_menu_vip_store_switch2.png", 2, {383, -65}};
constexpr float switchPulse = 1.3f;
const ButtonInfo3 btBuy{"image_menu_vip_store_buy.png", 2, {113, -265}};
/// Midway between the bonus and the buy button, clear of both.
const LabelSystemInfo lbTip{26, {255, 102, 102}, {113, -205}};
const LabelSystemInfo lbPrice{26, {51, 51, 51}, {73, -265}};
constexpr Color priceOutline{255, 255, 51};
const LabelAtlasInfo lbBase{"image_num_num_10.png", '0', 10, {53, -40}, Anchor::kLeft};
const LabelAtlasInfo lbBonus{"image_num_num_10.png", '0', 10, {53, -152}, Anchor::kLeft};
constexpr float amountScale = 0.7f;
const SpriteInfo spBadge{"image_menu_vip_x.png", {20, 110}};
constexpr Size badgeSize{160, 55};
const ButtonInfo3 btClose{"image_menu_shared_bt_close_big.png", 2, {620, 329}};
constexpr int kTopLevel = 10;
} // namespace SrcMenuVipShop

namespace {

// The hub's own list and not a copy, which is why a row index is tested against it before use.
std::vector<CVipStoreData>& packs()
{
    return DataMng::Get()->shop().vipStoreList;
}

int ownLevel()
{
    return DataMng::Get()->self->vipLevel;
}

Action pulse()
{
    return forever(sequence(scaleTo(1, SrcMenuVipShop::switchPulse), scaleTo(1, 1)));
}

} // namespace

// The badges stand one below another in a single picture, 55 high each: level 3 gives the
// rectangle at y 165.
engine::Rect GetVipImageRect(int level)
{
    const Size badge = SrcMenuVipShop::badgeSize;
    return {0, badge.height * float(level), badge.width, badge.height};
}

MenuVipShop::MenuVipShop()
{
    using namespace SrcMenuVipShop;
    addChild(centred(LoadSprite(spBackground)));
    Node* content = addChild(placed(new velk::MyNode, {0, contentDrop}));
    content->addChild(centred(LoadSprite(spForeground)));
    buildList(content);
    buildPackSide(content);
    // Modal: nothing behind it takes a touch.
    swallowTouches(this);
    buildButtons();
    addChild(new ShopVipTop);
    addChild(new MenuStoreToVip(1, this));
    // Comes after the building, because it writes to the labels and switches made in
    // buildPackSide.
    selectItem(0);
}

void MenuVipShop::buildList(engine::Node* content)
{
    using namespace SrcMenuVipShop;
    mTable = content->addChild(placed(new MyTableView(listSize, false), ccex::P::middle(posList)));
    for (const CVipStoreData& pack : packs()) {
        // Cells, table rows and packs share one order, so a single index serves all three. mCells
        // keeps the cells at hand for selectItem to mark.
        mCells.emplace_back(new MenuVipShopItem(pack.price, pack.price > kVipShopPlainPriceLimit));
        mTable->rows().emplace_back(mCells.back().get());
    }
    mTable->updateData();
    mTable->setOnTouchCallBack([this](int row) {
        if (!hasIndex(packs(), row))
            return;
        playPressSound();
        selectItem(row);
    });
}

void MenuVipShop::buildPackSide(engine::Node* content)
{
    using namespace SrcMenuVipShop;
    Menu* menu = content->addChild(CreateMenu());
    mOwnLevelSwitch = menu->addChild(centred(LoadButton(btOwnLevel)));
    mOwnLevelSwitch->setCallback(withPressSound([this] { flushNumber(false); }));
    mOwnLevelSwitch->run(pulse());
    mNextLevelSwitch = menu->addChild(centred(LoadButton(btNextLevel)));
    mNextLevelSwitch->setCallback(withPressSound([this] { flushNumber(true); }));
    mNextLevelSwitch->run(pulse());
    mBuy = menu->addChild(centred(LoadButton(btBuy)));
    mBuy->setCallback(withPressSound([this] { buy(); }));

    mTip = content->addChild(centred(LoadLabel(lbTip, "")));
    mTip->setOutline(lbTip.color, 2);
    mPrice = content->addChild(centred(LoadLabel(lbPrice, "")));
    mPrice->setOutline(priceOutline, 2);
    mBase = content->addChild(scaled(centred(LoadLabel(lbBase)), amountScale));
    mBonus = content->addChild(scaled(centred(LoadLabel(lbBonus)), amountScale));
    mBadge = content->addChild(centred(LoadSprite(spBadge)));
}

void MenuVipShop::buildButtons()
{
    Menu* menu = addChild(CreateMenu());
    menu->addChild(centred(LoadButton(SrcMenuVipShop::btClose)))->setCallback(withPressSound([this] {
        removeFromParent();
    }));
}

void MenuVipShop::selectItem(int index)
{
    // A tap on the row already chosen changes nothing, not even a view of the next level. Another
    // row starts again from the own level's view.
    if (index == mSelected)
        return;
    mSelected = index;
    for (size_t i = 0; i < mCells.size(); ++i)
        mCells[i]->select(int(i) == index);
    flushNumber(false);
}

void MenuVipShop::flushNumber(bool nextLevel)
{
    using namespace SrcMenuVipShop;
    const int level = ownLevel();
    // VIP 0 already sees level 1's bonus, and the top level has none above it, so neither has a
    // separate view of the next level.
    if (level == 0 || level >= kTopLevel)
        nextLevel = false;
    // With no pack to show, the side shows nothing to buy.
    const CVipStoreData* pack = hasIndex(packs(), mSelected) ? &packs()[size_t(mSelected)] : nullptr;
    // VIP 0 shows 1; VIP 3 shows 3, or 4 with nextLevel; VIP 10 shows 10.
    const int shown = level == 0 || nextLevel ? level + 1 : level;

    const int64_t base = pack && !pack->contents.empty() ? pack->contents.front().count : 0;
    mBase->setText(std::to_string(base));
    // The amounts start at VIP 1, so level 4 reads index 3. A level without an entry shows 0.
    const int64_t bonus =
        pack && hasIndex(pack->amountByVipLevel, shown - 1) ? pack->amountByVipLevel[size_t(shown - 1)] : 0;
    mBonus->setText(std::to_string(bonus));

    mOwnLevelSwitch->setVisible(nextLevel);
    mNextLevelSwitch->setVisible(!nextLevel && level != 0 && level < kTopLevel);
    mPrice->setText(pack ? formatPrice(pack->price, PriceStyle::kVipShopLabel) : "");
    mBadge->setTextureRect(GetVipImageRect(shown));
    showTip(pack, nextLevel, shown);
}

// The order of the cases matters: a pack already bought says so and cannot be pressed in either
// view, before any level is looked at. The nextLevel given here is the one flushNumber has already
// corrected.
void MenuVipShop::showTip(const CVipStoreData* pack, bool nextLevel, int shownLevel)
{
    if (!pack || pack->contents.empty()) {
        mTip->setText("");
        mBuy->setEnabled(false);
    } else if (pack->bought) {
        mTip->setText(TextMng::get("VipShopBoughtToday"));
        mBuy->setEnabled(false);
    } else if (nextLevel || ownLevel() == 0) {
        // The next level's view is only to look at; VIP 0 may press buy, which leads to the newbie offer.
        mTip->setText(TextMng::getFmt("VipShopNeedsVip_D", shownLevel));
        mBuy->setEnabled(!nextLevel);
    } else {
        mTip->setText(TextMng::get("VipShopOncePerDay"));
        mBuy->setEnabled(true);
    }
}

void MenuVipShop::buy()
{
    // VIP 0 buys nothing here: the dialog gives way to the newbie offer, and the return keeps the
    // removed dialog from being used further.
    if (ownLevel() == 0) {
        removeFromParent();
        Screens::openNewbie();
        return;
    }
    // The purchase goes by the pack's shopIndex, not by its row in the list.
    if (hasIndex(packs(), mSelected))
        IAP::BuyShopItem(packs()[size_t(mSelected)].shopIndex);
}
