/*
 * Lays out the four packs of the newbie offer and keeps their sale state and the countdown up to
 * date. The constructor stops after the title and the tip unless the shop has exactly four packs,
 * so the later code indexes the list and mPacks without checks. The packs are refreshed when the
 * shop signals a change, while the countdown is polled by a timer and finally replaces the dialog
 * with a new one.
 */
#include "Menu/MenuNewbie.h"

#include "Config/Channel.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Data/ShopItemMng.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuNewbieItem.h"
#include "Part/WidgetKit.h"

namespace SrcMenuNewbie {
const SpriteInfo spTitle{"image_menu_beginnerGift_gift_title.png", {0, 271}};
const SpriteInfo spTip{"image_menu_nb_tip.png", {-157, 165}};
const SpriteInfo spSide{"image_menu_nb_f.png", {430, -155}};
constexpr Vec2 posFirstPack{-384, -65};
constexpr float packStep = 230;
constexpr Vec2 posBigPack{336, -95};
const SpriteInfo spBuyThis{"image_newbie_buy_this.png", {38, -260}, Anchor::kMiddle, kUpperHalf};
const AnimationInfo aniBuyThis{"image_newbie_buy_this.png", 1, 2, 0.8f};
const SpriteInfo spTimeFrame{"image_newbie_time.png", {-329, -260}};
const SpriteInfo spTimeCaption{"image_newbie_time_info.png", {-329, -270}};
/// Below the countdown the dialog has no room for it: it moves up into the gap between the tip and the packs.
constexpr Vec2 posShownCaption{-329, 112};
const LabelSystemInfo lbRestTime{28, {255, 136, 136}, {-329, -260}};
constexpr Color restTimeOutline{255, 170, 170};
} // namespace SrcMenuNewbie

MenuNewbie::MenuNewbie() : MenuMidBase(0, false, 0)
{
    using namespace SrcMenuNewbie;
    setTitle("");
    addChild(centred(LoadSprite(spTitle)));
    addChild(centred(LoadSprite(spTip)));
    if (DataMng::Get()->shop().newbieList.size() != kPackCount)
        return;
    buildPacks();
    addChild(centred(LoadSprite(spSide)));
    addChild(centred(LoadSprite(spBuyThis)))->run(forever(animate(LoadAnimation(aniBuyThis))));
    if (Channel::isBetween(Channel::kZpgameIos, Channel::kZpgameV3))
        buildCountdown();
}

void MenuNewbie::buildPacks()
{
    using namespace SrcMenuNewbie;
    const std::vector<CShopData>& packs = DataMng::Get()->shop().newbieList;
    for (int k = 0; k < int(kPackCount); ++k) {
        // Packs 0, 1 and 2 stand at x = -384, -154 and 76 from the middle; the big pack has a
        // place of its own.
        const Vec2 place = k == MenuNewbieItem::kBigPack ? posBigPack : posFirstPack + Vec2{packStep * float(k), 0};
        mPacks[size_t(k)] = addChild(placed(new MenuNewbieItem({}, packs[size_t(k)], k), ccex::P::middle(place)));
    }
    // Has to follow the loop, since showOffers goes through every pointer in mPacks.
    showOffers();
    // A purchase made from here takes the packs that it rules out off the shelf at once.
    listen(DataMng::Get()->shop().changed, this, [this] { showOffers(); });
}

void MenuNewbie::showOffers()
{
    for (size_t k = 0; k < kPackCount; ++k)
        mPacks[k]->showOffer(DataMng::Get()->shop().newbieOffer(k));
}

void MenuNewbie::buildCountdown()
{
    using namespace SrcMenuNewbie;
    // The frame and the time stay hidden until countDown first finds time left. If it finds none,
    // the caption stands alone at its first place.
    mTimeFrame = addChild(hidden(centred(LoadSprite(spTimeFrame))));
    mRestTime = addChild(hidden(centred(LoadLabel(lbRestTime, ""))));
    mRestTime->setOutline(restTimeOutline, 2);
    mTimeCaption = addChild(centred(LoadSprite(spTimeCaption)));
    // Run once by hand, so that the text is filled before the timer's first call.
    countDown();
    schedule("up-time", 0, [this] { countDown(); });
}

void MenuNewbie::countDown()
{
    const int rest = DataMng::Get()->shop().getNewbieRest();
    if (rest > 0) {
        if (!mCountdownShown) {
            mTimeFrame->setVisible(true);
            mRestTime->setVisible(true);
            mTimeCaption->setPosition(ccex::P::middle(SrcMenuNewbie::posShownCaption));
            mCountdownShown = true;
        }
        mRestTime->setText(TextMng::getFmt("NewbieRestTime_S", formatHoursMinutesSeconds(rest)));
    } else if (mCountdownShown) {
        // The offer has run out: a fresh dialog starts without the countdown.
        cancelTimer("up-time");
        // Only a dialog that has shown a countdown gets here. The new one starts with
        // mCountdownShown false, so with no time left it does not replace itself in turn.
        if (engine::Node* parent = this->parent())
            parent->addChild(new MenuNewbie);
        // Comes last, since the removal may destroy this dialog.
        removeFromParent();
    }
}
