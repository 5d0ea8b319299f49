/*
 * Shows the jackpot by polling DNDataMng. onBet starts a timer that runs updateJP, which follows
 * the pool until it sees a winner, then lights the display and stops the timer. dropJP later rolls
 * the number down and calms the display through onNormal. mDropped is true between lighting and
 * calming.
 */
#include "GameCow/DNJP.h"

#include "GameCow/DNDataMng.h"
#include "GameCow/DNJPNum.h"
#include "velk_engine2dx/Kit.h"

namespace SrcDNJP {
constexpr Rect kUpperHalf{0, 0, -1, -0.5f};
constexpr Rect kLowerHalf{0, -0.5f, -1, -0.5f};
// The calm and the lit look are cut from the same pictures and differ in the rectangle; the title
// also moves, from x 730 to 660.
const SpriteInfo spTitle{"dn_jp_txt.png", {730, 552}, Anchor::kLeft, kUpperHalf};
const SpriteInfo spTitleLit{"dn_jp_txt.png", {660, 552}, Anchor::kLeft, kLowerHalf};
const SpriteInfo spBackground{"dn_jp_bg.png", {860, 552}, Anchor::kMiddle, kUpperHalf};
const SpriteInfo spBackgroundLit{"dn_jp_bg.png", {860, 552}, Anchor::kMiddle, kLowerHalf};
constexpr Vec2 posNumber{806, 552};
constexpr float kNormalScale = 0.5f;
constexpr float kNumberScale = 0.6f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.2f;
constexpr float kLightingSeconds = 0.3f;
constexpr float kCalmingSeconds = 0.5f;
constexpr float kNumberCalmingSeconds = 0.6f;
constexpr float kFollowSeconds = 0.8f;
constexpr float kDropSeconds = 1;
constexpr float kUpdateSeconds = 1;
constexpr const char* kTimer = "OnUpdateJP";
} // namespace SrcDNJP

using namespace SrcDNJP;

DNJP::DNJP() : mTitle(LoadSprite(spTitle)), mBackground(LoadSprite(spBackground)), mNumber(new DNJPNum)
{
    addChild(mBackground)->setScale(kNormalScale);
    addChild(mTitle)->setScale(kNormalScale);
    mNumber->number()->setNumber(0, true);
    mNumber->number()->label()->setAnchor(Anchor::kLeft);
    mNumber->setScale(kNumberScale);
    mNumber->setPosition(posNumber);
    addChild(mNumber);
}

void DNJP::onBet()
{
    // After a round without a winner the timer is still running, and is left as it is.
    if (!isScheduled(kTimer))
        schedule(kTimer, kUpdateSeconds, [this] { updateJP(); });
}

void DNJP::updateJP()
{
    uint32_t winner = 0;
    int64_t pool = 0;
    int64_t drop = 0;
    DNDataMng::Get()->getJP(winner, pool, drop);
    // The flag keeps a further call from starting the animations again while the display is lit.
    if (winner != 0 && !mDropped) {
        mDropped = true;
        cancelTimer(kTimer);
        // A calming scale from onNormal may still be running, and would work against the pulse on
        // the same sprite.
        mBackground->stopAllActions();
        ResetSprite(mBackground, spBackgroundLit);
        mBackground->run(forever(sequence(scaleTo(kPulseSeconds, 1), scaleTo(kPulseSeconds, kPulseScale))));
        mTitle->stopAllActions();
        ResetSprite(mTitle, spTitleLit);
        mTitle->run(spawn(scaleTo(kLightingSeconds, 1), moveTo(kLightingSeconds, spTitleLit.position)));
        mNumber->run(scaleTo(kLightingSeconds, 1));
    }
    // Also reached on the tick that lights the display, so the number still gets the pool as it
    // was before the drop.
    mNumber->number()->setNumberActive(pool, kFollowSeconds, true);
}

// A pool of 5000 with a drop of 1200 rolls to 3800.
void DNJP::dropJP()
{
    uint32_t winner = 0;
    int64_t pool = 0;
    int64_t drop = 0;
    DNDataMng::Get()->getJP(winner, pool, drop);
    mNumber->number()->setNumberActive(pool - drop, kDropSeconds, true);
    onNormal();
}

void DNJP::onNormal()
{
    // The pulse repeats forever, so it has to be stopped before the sprite can settle at its calm
    // scale.
    mBackground->stopAllActions();
    ResetSprite(mBackground, spBackground);
    mBackground->run(scaleTo(kCalmingSeconds, kNormalScale));
    mTitle->stopAllActions();
    ResetSprite(mTitle, spTitle);
    mTitle->run(spawn(scaleTo(kCalmingSeconds, kNormalScale), moveTo(kLightingSeconds, spTitle.position)));
    mNumber->run(scaleTo(kNumberCalmingSeconds, kNumberScale));
    mDropped = false;
}
