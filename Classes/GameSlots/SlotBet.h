/// The bet rocker under a slot's reels: its left half lowers the bet and its right half raises it. A half fires when
/// the touch that went down on it comes up on it too.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <array>

class SlotBet : public velk::MyNode {
public:
    enum Look : int { kNormal = 0, kMinusPressed = 1, kPlusPressed = 2, kDisabled = 3 };
    enum Half : int { kNone = -1, kMinus = 1, kPlus = 2 };

    using Looks = std::array<velk::engine2d_helper::SpriteInfo, 4>;

    SlotBet(const Looks& looks, std::function<void()> onMinus, std::function<void()> onPlus);

    Half touchedWhich(engine::Vec2 world) const;
    void setEnableBet(bool enabled);
    void resetBetState() { showLook(mLook); }
    Look look() const { return mLook; }

private:
    bool onBegan(engine::Vec2 world);
    void onEnded(engine::Vec2 world);
    void showLook(Look look);

    Looks mLooks;
    engine::Sprite* mSprite;
    std::function<void()> mOnMinus;
    std::function<void()> mOnPlus;
    engine::TouchListener* mListener = nullptr;
    bool mEnabled = true;
    Half mPressed = kNone;
    Look mLook = kNormal;
};

class SHBet : public SlotBet {
public:
    SHBet(std::function<void()> onMinus, std::function<void()> onPlus);
};

class YZMBet : public SlotBet {
public:
    YZMBet(std::function<void()> onMinus, std::function<void()> onPlus);
};
