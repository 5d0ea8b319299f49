/*
 * Moves the two halves of a curtain across the screen, and shows the picture that announces the
 * bonus game. open and close place both halves, start their movement and leave the ending to
 * finish, whose timer hides the flag and calls back. A flag does one movement at a time, since
 * both share mDone.
 */
#include "GameSlots/SlotBonusFlag.h"

#include "Audio.h"
#include "GameSlots/SHBoard.h"
#include "GameSlots/YZMBoard.h"
#include "Part/WidgetKit.h"

namespace SrcSlotBonusFlag {
constexpr float kCanvasWidth = 1024;
constexpr float kCanvasHeight = 750;
/// An opening flag travels past the closed place to beyond the far edge.
constexpr float kOpenTravel = 2024;
constexpr Vec2 posIntro{512, 384};
constexpr float kIntroStartScale = 0.5f;
constexpr float kIntroSeconds = 2;
} // namespace SrcSlotBonusFlag

using namespace SrcSlotBonusFlag;

SlotBonusFlag::SlotBonusFlag(const SlotShowLook& look)
    : mLook(look.curtain), mLeft(addChild(LoadSprite(SpriteInfo{mLook.flag, mLook.leftRest, Anchor::kTopRight}))),
      mRight(addChild(LoadSprite(SpriteInfo{mLook.flag, mLook.rightRest, Anchor::kTopLeft})))
{
    // A look without a scale of its own has the picture fitted to a height of 750: one 375 high is
    // doubled.
    const float scale = mLook.scale > 0 ? mLook.scale : kCanvasHeight / mLeft->size().height;
    mLeft->setScale(scale);
    mRight->setScale(scale);
    mLeft->setFlippedX(true);
    setVisible(false);
}

void SlotBonusFlag::open(std::function<void()> done)
{
    mDone = std::move(done);
    setVisible(true);
    mLeft->stopAllActions();
    mRight->stopAllActions();
    // Opening starts from the closed place, 1024 in from the rest on either side, and the halves
    // go on across each other: the left one ends 3048 to the right of its rest.
    mLeft->setPosition(mLook.leftRest + Vec2{kCanvasWidth, 0});
    mRight->setPosition(mLook.rightRest - Vec2{kCanvasWidth, 0});
    mLeft->run(moveBy(kOpenSeconds, {kOpenTravel, 0}));
    mRight->run(moveBy(kOpenSeconds, {-kOpenTravel, 0}));
    finish("OnOpenEnd", kOpenSeconds);
}

void SlotBonusFlag::close(std::function<void()> done)
{
    mDone = std::move(done);
    setVisible(true);
    mLeft->stopAllActions();
    mRight->stopAllActions();
    mLeft->setPosition(mLook.leftRest);
    mRight->setPosition(mLook.rightRest);
    mLeft->run(moveBy(kCloseSeconds, {kCanvasWidth, 0}));
    mRight->run(moveBy(kCloseSeconds, {-kCanvasWidth, 0}));
    finish("OnCloseEnd", kCloseSeconds);
}

void SlotBonusFlag::finish(std::string_view timer, float seconds)
{
    scheduleOnce(timer, seconds, [this] {
        // Hiding comes first, because the callback may remove the layer that holds this flag, as
        // the closing one in SlotBonusBase does.
        setVisible(false);
        if (mDone)
            mDone();
    });
}

SlotBonusDragon::SlotBonusDragon(const SlotShowLook& look, std::function<void()> onEnd)
{
    constexpr float kSwell = 1.2f;
    constexpr float kShrink = 0.9f;
    Audio::getInstance()->play(look.sounds.bonusEnter);
    Sprite* card = addChild(scaled(LoadSprite(SpriteInfo{look.bonusIntro, posIntro}), kIntroStartScale));
    card->run(forever(sequence({scaleTo(0.4f, kSwell), scaleTo(0.3f, kShrink)})));
    AddOneByOneTouch(this, true, [](const Touch&) { return true; });
    // The pulsing never ends by itself; it stops when this timer takes the layer away.
    scheduleOnce("OnEnd", kIntroSeconds, [this, onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
        removeFromParent();
    });
}

SHBonusFlag::SHBonusFlag() : SlotBonusFlag(kSHShowLook) {}
YZMBonusFlag::YZMBonusFlag() : SlotBonusFlag(kYZMShowLook) {}
SHBonusDragon::SHBonusDragon(std::function<void()> onEnd) : SlotBonusDragon(kSHShowLook, std::move(onEnd)) {}
YZMBonusDragon::YZMBonusDragon(std::function<void()> onEnd) : SlotBonusDragon(kYZMShowLook, std::move(onEnd)) {}
