/*
 * Draws one bet area and passes taps on as bets. The BetBook decides on a tap, and the button
 * shows or sounds its answer. The bet and the pay are not kept here but read through references to
 * the book and the pay table, so updateBet and updateTimes must be called when these change. At
 * the result winMode or greyMode marks the area, and normalMode takes the marks off again.
 */
#include "GameRound/AreaButton.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameRound/BetBook.h"
#include "Part/ActiveNumber.h"
#include "Part/AutoRemoveParticle.h"
#include "Part/BorderHalo.h"
#include "Part/GlowNumber.h"
#include "Part/WidgetKit.h"
#include "Screens.h"

#include <algorithm>

namespace SrcAreaButton {
const LabelAtlasInfo lbBet{"image_num_num_3.png", '0', 10};
const LabelAtlasInfo lbBetWon{"image_num_num_2.png", '0', 10};
/// '/' draws a multiplication sign.
const LabelAtlasInfo lbTimes{"image_num_num_1X.png", '/', 11};
const SpriteInfo spWon{"image_gs_bet_on_win.png", {0, 2}};
const SpriteInfo spWonVip{"image_gs_bet_on_win_13.png", {0, 2}};
const AnimationInfo aniWonHighVip{"image_gs_bet_on_win_45.png", 2, 1, 0.25f};
const SpriteInfo spLost{"image_gs_bet_on_win1.png", {0, 2}};
const SpriteInfo spLostVip{"image_gs_bet_on_grey.png", {0, 2}};
const SpriteInfo spHalo{"image_game_forest_bet_win_halo.png"};

enum Z : int {
    kBgZ = 0,
    kMenuZ = 2,
    kGroundOverTileZ = 3,
    kLogoZ = 3,
    kHitZ = 4,
    kNumberZ = 5,
    kHaloZ = 6,
    kBadgeZ = 7,
    kBorderZ = 8,
    kGreyZ = 9,
    // Above a ground at 0 and behind the tile at 2, so the burst comes out from under the tile.
    kSmashZ = 1
};

/// Left and right of a wide bet number, inside its ground.
constexpr float kNumberMargin = 49;
/// Between the grounds of neighbours in a close row, and between a win's rings and the neighbours' numbers.
constexpr float kRoomGap = 4;
constexpr float kRingClearance = 6;
/// A wide bet number starts this far into its ground.
constexpr float kWideNumberInset = 39;
constexpr float kWideGreyScale = 1.05f;
// A win at level 0 gets the plain badge, at levels 1 to 5 the VIP badge and from 6 on the animated
// one.
constexpr int kFirstVipBadge = 1;
constexpr int kAnimatedVipBadge = 6;
} // namespace SrcAreaButton

using namespace SrcAreaButton;

// The look, the book and the pays are kept as references, so they must outlive the button. The
// style may fall back on row, which is already set by then because the class declares it first.
AreaButton::AreaButton(const Look& look, BetBook& book, const Rules::AreaPays& pays, int area,
                       std::function<void()> onBet)
    : area(area), row(Rules::colorOf(area)), style(look.styleOfArea ? look.styleOfArea->at(size_t(area)) : row),
      mLook(look), mBook(book), mPays(pays), mOnBet(std::move(onBet))
{
    areaButton = addChild(CreateMenu(), kMenuZ)->addChild(LoadButton(look.plain.at(style)));
    const int groundZ = look.groundsOverTile ? kGroundOverTileZ : kBgZ;
    betBg = addChild(LoadSprite(betGround(kUpperHalf)), groundZ);
    betNumber = addChild(placed(new GlowNumber(lbBet, 0), look.betAt), kNumberZ);
    // A room of 150 leaves the number 150 - 4 - 49 = 97, and a wider number shrinks to that.
    if (look.betRoom > 0)
        betNumber->setMaxWidth(look.betRoom - kRoomGap - kNumberMargin);
    winSprite = addChild(hidden(LoadSprite(spWon)), kBadgeZ);
    timesBg = addChild(LoadSprite(look.timesGround), groundZ);
    buildTimes();
    carLogo = addChild(LoadSprite(look.logos.at(Rules::kindOf(area))), kLogoZ);
    greyCover = addChild(hidden(LoadSprite(look.grey)), kGreyZ);
    areaButton->setCallback([this] { onTap(); });
    setPosition({look.columnX.at(Rules::kindOf(area)), look.rowY.at(row)});
    // A player who comes in after betting has opened sees the round's pays at once, without the blink.
    if (mPays.at(area) != 0)
        showTimes();
}

// Both ways set timesLabel, so the pulse in updateTimes needs no case of its own.
void AreaButton::buildTimes()
{
    if (!mLook.timesDigits) {
        timesLabel = addChild(placed(LoadLabel(lbTimes), mLook.timesAt), kNumberZ);
        return;
    }
    constexpr int kNoLimit = 0;
    timesNumber = addChild(placed(new ActiveNumber(*mLook.timesDigits, 0, kNoLimit), mLook.timesAt), kNumberZ);
    // The cast is not checked at run time, so label() must really give a StripLabel.
    timesLabel = static_cast<StripLabel*>(timesNumber->label());
}

void AreaButton::showTimes()
{
    if (timesNumber)
        timesNumber->setNumber(mPays.at(area), false);
    else
        timesLabel->setText(TextMng::Format("/%d", mPays.at(area)));
}

void AreaButton::onTap()
{
    switch (mBook.betAt_(area)) {
    case BetBook::kPlaced:
        // Stops a blink that is still running, so that it no longer changes the skin under the new
        // bet.
        stopAllActions();
        Audio::getInstance()->play("sound_shark_bet.mp3");
        updateBet();
        // Called after updateBet, so the listener finds the button already showing the new bet.
        if (mOnBet)
            mOnBet();
        carLogo->run(sequence(scaleTo(0.15f, 1.3f), scaleTo(0.15f, 1)));
        addChild(new AutoRemoveParticle("hit_bet_btn.plist"), kHitZ);
        break;
    case BetBook::kNotEnoughScore:
        Audio::getInstance()->play("sound_press_1.mp3");
        Screens::openStore();
        break;
    case BetBook::kBettingClosed: Audio::getInstance()->play("sound_shark_time.mp3"); break;
    case BetBook::kAreaFull: Audio::getInstance()->play("sound_betfull.mp3"); break;
    }
}

void AreaButton::updateBet()
{
    const int64_t bet = mBook.myBets.at(area);
    betNumber->setNumber(uint64_t(bet), false);
    // A bet ends the blink, and with it the pulse that would have followed; without a bet the
    // blink runs on.
    if (bet != 0)
        stopAllActions();
    setSkin(bet != 0);
    _fixBetBG();
}

void AreaButton::updateTimes(bool blink)
{
    constexpr float kBlink = 0.125f;
    constexpr unsigned kBlinks = 4;
    constexpr unsigned kPulses = 3;
    showTimes();
    if (!blink)
        return;
    // The blink ends on the look of the area's bet, which an automatic bet again may have placed before it began.
    const auto restore = [this] { setSkin(mBook.myBets.at(area) != 0); };
    // The blinks take 4 * 0.25 = 1 s, and then the label pulses for 3 * 0.25 = 0.75 s. The blink
    // runs on the button, so stopAllActions cuts it short; a pulse that has begun runs on the
    // label and goes on.
    run(sequence(
        repeat(sequence(delay(kBlink), call([this] { setSkin(true); }), delay(kBlink), call(restore)), kBlinks),
        call([this] { timesLabel->run(repeat(sequence(scaleTo(kBlink, 1.3f), scaleTo(kBlink, 1)), kPulses)); })));
}

// Undoes the looks of winMode, showWinEffects and greyMode. The amount in betNumber is left as it
// is, so updateBet must follow to show the current bet.
void AreaButton::normalMode()
{
    setSkin(false);
    ResetSprite(betBg, betGround(kUpperHalf));
    ResetLabel(betNumber->label(), lbBet);
    winSprite->setVisible(false);
    greyCover->setVisible(false);
    greyCover->setScaleX(1);
}

void AreaButton::greyMode()
{
    // The cover is stretched where the number has widened the ground, which would otherwise stick
    // out beside it.
    greyCover->setScaleX(isNumberWide() ? kWideGreyScale : 1);
    greyCover->setVisible(true);
}

void AreaButton::winMode(long win, float wait)
{
    const int vip = DataMng::Get()->self->vipLevel;
    winSprite->setScale(2);
    // The badge of an earlier round may still be spinning, since normalMode only hides it.
    winSprite->stopAllActions();
    winSprite->run(forever(rotateBy(2, 360)));

    // The badge waits out the delay, then drops from double size to its own in 0.3 s. The sound
    // and the win effects follow in the same sequence, so they come only once it has landed.
    Action landing = sequence(delay(wait), show(), scaleTo(0.3f, 1).eased(ease::exponentialIn()));
    if (win == 0) {
        ResetSprite(winSprite, vip < kFirstVipBadge ? spLost : spLostVip);
        winSprite->run(sequence(landing, call([] { Audio::getInstance()->play("sound_bet_missed.mp3"); })));
        return;
    }
    if (vip >= kAnimatedVipBadge) {
        ResetSprite(winSprite, aniWonHighVip);
        winSprite->run(forever(animate(LoadAnimation(aniWonHighVip))));
    } else {
        ResetSprite(winSprite, vip < kFirstVipBadge ? spWon : spWonVip);
    }
    winSprite->run(sequence(landing, call([this, win] {
                                Audio::getInstance()->play("sound_bet_hitted.mp3");
                                showWinEffects(win);
                            })));
}

void AreaButton::showWinEffects(long win)
{
    ResetLabel(betNumber->label(), lbBetWon);
    betNumber->setNumber(uint64_t(win), true);
    _fixBetBG();

    Sprite* halo = addChild(LoadSprite(spHalo), kHaloZ);
    halo->run(sequence(spawn(scaleTo(0.3f, 1.5f), fadeOut(0.3f)), removeSelf()));
    addChild(new AutoRemoveParticle("bet_btn_smash.plist"), kSmashZ);

    // Taken after _fixBetBG, so that the halo fits the widened ground; size() leaves the scale
    // out.
    const Size ground{betBg->size().width * betBg->scaleX(), betBg->size().height};
    // The offset leads from the ground's anchor to its middle: at a width of 100 it is 50 to the
    // right for an anchor of 0, and nothing for one of 0.5.
    addChild(placed(new BorderHalo(ground, 0.6f, 6, widestRings()),
                    betBg->position() + Vec2{ground.width * (0.5f - mLook.betGround.anchor.x), 0}),
             kBorderZ);
    ResetSprite(betBg, betGround(kLowerHalf));
}

void AreaButton::_fixBetBG()
{
    betBg->setScaleX(1);
    const float needed = numberWidth() + kNumberMargin;
    // A ground centred on its number widens both ways, and the number stays in its middle.
    const bool widensRight = mLook.betGround.anchor.x == 0;
    if (needed > betBg->size().width && !widensRight) {
        betBg->setScaleX(needed / betBg->size().width);
    } else if (needed > betBg->size().width) {
        // This ground grows to the right only, so the number hangs by its left end. With a ground
        // of 100 and a number of 80, 80 + 49 = 129 is needed and the ground scales to 1.29.
        betNumber->label()->setAnchor(Anchor::kLeft);
        betNumber->setPosition({mLook.betGround.position.x + kWideNumberInset, mLook.betAt.y});
        betBg->setScaleX(needed / betBg->size().width);
    } else {
        // Takes back the left anchor once the number is short again.
        betNumber->label()->setAnchor(Anchor::kMiddle);
        betNumber->setPosition(mLook.betAt);
    }
}

void AreaButton::setSkin(bool withBet)
{
    ResetButton(areaButton, withBet ? mLook.withBet.at(style) : mLook.plain.at(style));
}

SpriteInfo AreaButton::betGround(Rect half) const
{
    SpriteInfo ground = mLook.betGround;
    ground.rect = half;
    return ground;
}

// The same test as in _fixBetBG; the two must change together, or the grey cover no longer matches
// the ground.
bool AreaButton::isNumberWide() const
{
    return numberWidth() + kNumberMargin > betBg->size().width;
}

float AreaButton::numberWidth() const
{
    const float width = betNumber->label()->size().width;
    // The same cap that the constructor gives to setMaxWidth.
    return mLook.betRoom > 0 ? std::min(width, mLook.betRoom - kRoomGap - kNumberMargin) : width;
}

float AreaButton::widestRings() const
{
    if (mLook.betRoom <= 0)
        return 0;
    // Up to the neighbours' widest numbers, on either side.
    const float neighboursNumber = mLook.betRoom - kRoomGap - kNumberMargin;
    // Half of a neighbour's widest number and the clearance come off the distance between the
    // middles: a room of 150 gives 2 * (150 - 48.5 - 6) = 191.
    return 2 * (mLook.betRoom - neighboursNumber / 2 - kRingClearance);
}
