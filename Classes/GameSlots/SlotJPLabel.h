/// One jackpot pool over the reels: its button, which opens the rules tip, the amount, and a crack that shows where
/// a rocket struck.
#pragma once

#include "GameSlots/SlotJPLook.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class ActiveNumber;

class SlotJPLabel : public velk::MyNode {
public:
    /// `onRules` runs when the pool is pressed.
    SlotJPLabel(const SlotJPLook& look, int pool, engine::Vec2 home, std::function<void()> onRules);

    int pool() const { return mPool; }
    engine::Vec2 home() const { return mHome; }
    ActiveNumber* number() const { return mNumber; }

    /// At once, with a bounce.
    void setNumber(int64_t value);
    void setNumberAct(int64_t value, float seconds);
    void showCrack();

private:
    ActiveNumber* mNumber;
    engine::Sprite* mCrack;
    int mPool;
    engine::Vec2 mHome;
};

/// One rocket, by the shooter's VIP level. It stops 50 points short of its target, bursts and cracks the label.
class SlotJPBullet : public velk::MyNode {
public:
    SlotJPBullet(const SlotJPLook& look, int vipLevel, float scale, bool sound, SlotJPLabel* target);

    static const char* rocketOf(const SlotJPLook& look, int vipLevel);
    void shoot(engine::Vec2 from, engine::Vec2 to, std::function<void()> onDone);

protected:
    /// The flight's loop stops with the rocket, wherever it is.
    void onExitStarted() override;

private:
    void land();
    void stopSound();

    const SlotJPLook& mLook;
    engine::Sprite* mSprite;
    bool mSound;
    engine::WeakRef<SlotJPLabel> mTarget;
    int mSoundId = -1;
};

class SHJPLabel : public SlotJPLabel {
public:
    SHJPLabel(int pool, engine::Vec2 home, std::function<void()> onRules);
};

class YZMJPLabel : public SlotJPLabel {
public:
    YZMJPLabel(int pool, engine::Vec2 home, std::function<void()> onRules);
};

class SHJPBullet : public SlotJPBullet {
public:
    SHJPBullet(int vipLevel, float scale, bool sound, SlotJPLabel* target);
};

class YZMJPBullet : public SlotJPBullet {
public:
    YZMJPBullet(int vipLevel, float scale, bool sound, SlotJPLabel* target);
};
