/*
 * Shows the VIP levels as pages side by side in one layer, a screen width apart, and turns them by
 * moving that layer. The constructor fixes the page count and then builds the arrows before the
 * pages, since buildPages already sets which arrows show. Arrows and swipes both go through
 * goPrevPage and goNextPage, which keep mPage within the pages before updatePage moves the layer.
 * With k_vip_hide set, a label takes the place of arrows and pages.
 */
#include "Menu/MenuVip.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/VipMng.h"
#include "FunnelNode.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuVipPage.h"
#include "Menu/ShopVipTop.h"
#include "Part/StoreBtnBG.h"
#include "Part/WidgetKit.h"
#include "Screens.h"

#include <algorithm>

namespace SrcMenuVip {
const SpriteInfo spBackground{"image_menu_vip_menu_vip_bg.png", BasePoint::kMiddle};
constexpr Vec2 posTop{415, 207};
const ButtonInfo3 btTop{"image_lobby_bt_store.png", 2, posTop};
const SpriteInfo spTopBG{"image_prop_item_bg.png", posTop, Anchor::kMiddle, kUpperHalf};
constexpr float topBGScale = 0.78f;
constexpr float topButtonScale = 0.9f;
const ButtonInfo btArrow{"image_menu_shared_bt_right.png"};
constexpr Vec2 posLeft{-636.5f, -47};
constexpr Vec2 posRight{637, -47};
constexpr Vec2 arrowSwing{12, 0};
const LabelSystemSimInfo lbHidden{32, {0, -100}};
/// Swipes start below the bar.
constexpr Rect swipeArea{0, 0, 1334, 490};
constexpr float leastSwipe = 10;
constexpr float pageTurnSeconds = 0.2f;
} // namespace SrcMenuVip

MenuVip::MenuVip(bool nextLevel, int vipShopFlag) : MenuFullBase(false, 0, kPlain)
{
    ClientHelper::DoLogAction(FunnelNode::kVipOpened);
    setTitle("");
    ResetSprite(background(), SrcMenuVip::spBackground);
    // A table of more levels than there are pictures shows the pages that exist.
    const int rows = int(DataMng::Get()->vip().levels.size());
    // One row of the table has no page: 11 rows give 10 pages, and an empty table gives -1, raised
    // to 0.
    mPageCount = std::clamp(rows - 1, 0, MenuVipPage::kPageCount);
    addChild(new ShopVipTop, 1);
    buildTopButton(vipShopFlag);
    if (RemoteConfig::Get()->k_vip_hide) {
        addChild(centred(LoadLabel(SrcMenuVip::lbHidden, TextMng::get("UpgradeVipTips"))));
        return;
    }
    buildArrows();
    buildPages(nextLevel);
}

void MenuVip::buildTopButton(int vipShopFlag)
{
    using namespace SrcMenuVip;
    addChild(scaled(centred(LoadSprite(spTopBG)), topBGScale), 1);
    addChild(placed(new StoreBtnBG, ccex::P::middle(posTop)), 1)->startAct();
    Menu* menu = addChild(CreateMenu(), 1);
    ImageItem* button = menu->addChild(scaled(centred(LoadButton(btTop)), topButtonScale));
    button->setCallback(withPressSound([this, vipShopFlag] {
        if (vipShopFlag != 0)
            Screens::openVipShop();
        else
            Screens::openStore();
        // The dialog goes last, as the callback uses nothing of it afterwards.
        removeFromParent();
    }));
}

void MenuVip::buildArrows()
{
    using namespace SrcMenuVip;
    Menu* menu = addChild(CreateMenu(), 1);
    mLeft = menu->addChild(placed(LoadButton(btArrow), ccex::P::middle(posLeft)));
    mLeft->setScaleX(-1);
    // The two moves cancel out, so the arrow is back in its place after each round and does not
    // wander off.
    mLeft->run(forever(sequence(moveBy(0.2f, -arrowSwing), moveBy(0.1f, arrowSwing))));
    mLeft->setCallback([this] { goPrevPage(); });
    mRight = menu->addChild(placed(LoadButton(btArrow), ccex::P::middle(posRight)));
    mRight->run(forever(sequence(moveBy(0.2f, arrowSwing), moveBy(0.1f, -arrowSwing))));
    mRight->setCallback([this] { goNextPage(); });
}

void MenuVip::buildPages(bool nextLevel)
{
    using namespace SrcMenuVip;
    mPages = addChild(new velk::MyLayer);
    const float width = ccex::P::width();
    for (int i = 0; i < mPageCount; ++i)
        mPages->addChild(placed(new MenuVipPage(i), {width * float(i), 0}));

    // VIP 0 sees VIP 1; the level above the top one is the top one.
    const int level = DataMng::Get()->self->vipLevel;
    // Pages count from 0: at VIP 3 the start is page 2, or page 3 with nextLevel. With ten pages,
    // VIP 0 gives -1, clamped to 0, and VIP 10 with nextLevel gives 10, clamped to 9.
    const int start = nextLevel ? level : level - 1;
    // The inner max keeps the upper bound from falling to -1 when there are no pages, as
    // std::clamp needs bounds in order.
    mPage = std::clamp(start, 0, std::max(mPageCount - 1, 0));

    AddOneByOneTouch(
        mPages, false,
        [this](const Touch& touch) {
            // Moves the touch from the screen's middle to kMiddle, the frame that swipeArea is
            // given in.
            const Vec2 point = touch.location - ccex::P::middle() + BasePoint::kMiddle;
            if (!swipeArea.contains(point))
                return false;
            mTouchStartX = touch.location.x;
            return true;
        },
        {},
        [this](const Touch& touch) {
            // A finger that ends more than 10 to the right brings the previous page, to the left
            // the next; a shorter move turns nothing.
            if (touch.location.x - mTouchStartX > leastSwipe)
                goPrevPage();
            else if (mTouchStartX - touch.location.x > leastSwipe)
                goNextPage();
        });
    mPages->setPosition({-width * float(mPage), 0});
    _updateArrows();
}

void MenuVip::goPrevPage()
{
    if (mPage <= 0)
        return;
    --mPage;
    updatePage();
}

void MenuVip::goNextPage()
{
    if (mPage >= mPageCount - 1)
        return;
    ++mPage;
    updatePage();
}

void MenuVip::updatePage()
{
    _updateArrows();
    Audio::getInstance()->play("sound_use_props.mp3");
    // A new turn replaces one still running. Its target comes from mPage and not from where the
    // layer stands, so quick turns still end exactly on a page.
    mPages->stopAllActions();
    mPages->run(
        moveTo(SrcMenuVip::pageTurnSeconds, {-ccex::P::width() * float(mPage), 0}).eased(ease::exponentialOut()));
}

// A dialog of a single page hides only the left arrow.
void MenuVip::_updateArrows()
{
    mLeft->setVisible(mPage != 0);
    mRight->setVisible(mPage == 0 || mPage != mPageCount - 1);
}
