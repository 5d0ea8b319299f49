/*
 * Draws a pool's plate with its figure, and the rockets that fly at it. A rocket moves towards its
 * target, explodes just short of it, makes the label crack and shake, then removes itself and
 * reports to its caller. A rocket with sound holds the id of the flight sound, which has to be
 * stopped on landing or when the rocket leaves the stage early.
 */
#include "GameSlots/SlotJPLabel.h"

#include "Audio.h"
#include "GameSlots/ActionShake.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotJP.h"
#include "Part/ActiveNumber.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>
#include <numbers>

namespace SrcSlotJPLabel {
const LabelSystemInfo kNumber{24, {255, 255, 255, 255}, {0, -10}};
/// A figure keeps this far inside the plate's sides, drawn smaller where it is longer.
constexpr float kNumberMargins = 24;
constexpr float kBigScale = 1.1f;
constexpr Color kBigTint{255, 153, 153, 255};
constexpr float kCrackFade = 2.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeAmplitude = 3;

/// The flight stops this far short of the label.
constexpr float kShortOfTarget = 50;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightEaseRate = 2;
constexpr float kAfterLanding = 1;
// Eight frames of 0.125 seconds last one second, the same as kAfterLanding, so the rocket goes as
// its explosion ends. The picture is filled in by land.
const AnimationInfo kBoom{"", 4, 2, 0.125f};
} // namespace SrcSlotJPLabel

using namespace SrcSlotJPLabel;

SlotJPLabel::SlotJPLabel(const SlotJPLook& look, int pool, Vec2 home, std::function<void()> onRules)
    : mPool(pool), mHome(home)
{
    const bool big = pool == SlotData::kBigPool;
    Menu* menu = addChild(CreateMenu());
    ImageItem* button = menu->addChild(LoadButton(ButtonInfo{big ? look.bigPool : look.smallPool, "", "", {0, 0}}));
    button->setCallback(std::move(onRules));
    mCrack = addChild(LoadSprite(SpriteInfo{look.crack, {0, 0}}));
    mCrack->setOpacity(0);
    mNumber = addChild(new ActiveNumber(kNumber, 0, 0));
    // A plate 200 wide leaves 176 for the figure.
    mNumber->systemLabel()->setShrinkWidth(button->size().width - kNumberMargins);
    if (big) {
        setScale(kBigScale);
        setColor(kBigTint);
        // Lets the tint reach the plate and the figure, which are children of this node.
        setCascadeColor(true);
    }
    setPosition(home);
}

void SlotJPLabel::setNumber(int64_t value)
{
    mNumber->setNumber(value, true);
}

void SlotJPLabel::setNumberAct(int64_t value, float seconds)
{
    mNumber->setNumberActive(value, seconds, true);
}

void SlotJPLabel::showCrack()
{
    // A second hit during the fade starts the crack afresh at full strength.
    mCrack->stopAllActions();
    mCrack->setOpacity(255);
    mCrack->run(fadeOut(kCrackFade));
    // Shakes around the home position and not the current one, so that overlapping hits can't
    // shift the label for good.
    run(ActionShake::create(kShakeSeconds, mHome, kShakeAmplitude));
}

SlotJPBullet::SlotJPBullet(const SlotJPLook& look, int vipLevel, float scale, bool sound, SlotJPLabel* target)
    : mLook(look), mSound(sound), mTarget(target)
{
    mSprite = addChild(LoadSprite(SpriteInfo{rocketOf(look, vipLevel), {0, 0}}));
    mSprite->setScale(scale);
}

const char* SlotJPBullet::rocketOf(const SlotJPLook& look, int vipLevel)
{
    // Level 0 has a picture of its own; then two levels share one. A level past the top takes the top one.
    const int level = std::clamp(vipLevel, 0, SlotData::kTopVipLevel);
    // Levels 1 and 2 give picture 1, 3 and 4 give 2, and 10 gives 5.
    return look.rockets[size_t((level + 1) / 2)];
}

void SlotJPBullet::shoot(Vec2 from, Vec2 to, std::function<void()> onDone)
{
    const Vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    // For a path of 500 the flight covers 0.9 of it. A path of 50 or less stays at its start,
    // which also avoids dividing by zero.
    const Vec2 end = length > kShortOfTarget ? from + d * (1 - kShortOfTarget / length) : from;
    // The picture points up and turns clockwise: a shot straight up gives 0 degrees, one to the
    // right gives 90.
    mSprite->setRotation(std::atan2(d.y, d.x) / -std::numbers::pi_v<float> * 180 + 90);
    setPosition(from);
    if (mSound)
        mSoundId = Audio::getInstance()->play(mLook.rocketSound, true);
    // The steps run in order: flight, landing, a second for the explosion, then the end. The
    // caller hears back about 1.6 seconds after the shot.
    run(sequence(moveTo(kFlightSeconds, end).eased(ease::in(kFlightEaseRate)), call([this] { land(); }),
                 delay(kAfterLanding), call([this, onDone = std::move(onDone)] {
                     // The callback may outlive the rocket: it is moved out before the rocket goes.
                     auto done = onDone;
                     removeFromParent();
                     if (done)
                         done();
                 })));
}

void SlotJPBullet::land()
{
    AnimationInfo boom = kBoom;
    boom.image = mLook.boom;
    // Undoes the flight's tilt so that the explosion stands upright.
    mSprite->setRotation(0);
    mSprite->run(animate(LoadAnimation(boom)));
    if (mSound) {
        stopSound();
        Audio::getInstance()->play(mLook.boomSound);
    }
    // Without a target the rocket explodes but cracks nothing.
    if (SlotJPLabel* target = mTarget)
        target->showCrack();
}

void SlotJPBullet::stopSound()
{
    // The id is reset as it is used, so a second call, as when the rocket leaves after landing,
    // does nothing.
    if (mSoundId > 0)
        Audio::getInstance()->stop(unsigned(std::exchange(mSoundId, -1)));
}

void SlotJPBullet::onExitStarted()
{
    // Covers a rocket removed in mid-flight, which never reaches land.
    stopSound();
    MyNode::onExitStarted();
}

SHJPLabel::SHJPLabel(int pool, Vec2 home, std::function<void()> onRules)
    : SlotJPLabel(kSHJPLook, pool, home, std::move(onRules))
{}

YZMJPLabel::YZMJPLabel(int pool, Vec2 home, std::function<void()> onRules)
    : SlotJPLabel(kYZMJPLook, pool, home, std::move(onRules))
{}

SHJPBullet::SHJPBullet(int vipLevel, float scale, bool sound, SlotJPLabel* target)
    : SlotJPBullet(kSHJPLook, vipLevel, scale, sound, target)
{}

YZMJPBullet::YZMJPBullet(int vipLevel, float scale, bool sound, SlotJPLabel* target)
    : SlotJPBullet(kYZMJPLook, vipLevel, scale, sound, target)
{}
