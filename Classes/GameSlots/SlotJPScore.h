/// The popups that announce a dropped jackpot pool: the player's own win, or another player's with that player's
/// avatar and name. A star burst turns behind them, the pool's name slides in and the amount rolls up to a looping
/// bell. The first touch closes them, at any moment of the show.
#pragma once

#include "GameSlots/SlotJPLook.h"
#include "Menu/MenuBase.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class ActiveNumber;

class SlotJPScoreStar : public velk::MyNode {
public:
    explicit SlotJPScoreStar(const SlotJPLook& look);
};

/// What both popups share: the dim, the burst, the amount and its bell, and the touch that ends them.
class SlotJPScore : public MenuBase {
public:
    ActiveNumber* number() const { return mNumber; }
    bool ringing() const { return mBellId > 0; }

protected:
    SlotJPScore(const SlotJPLook& look, int64_t amount, std::function<void()> onClose);

    void addBurst(const char* head, engine::Vec2 headAt, int headZ);
    void addAmount(engine::Vec2 at);
    engine::Sprite* addPoolName(bool big, engine::Vec2 at);
    void _actNum();
    /// `closeFirst` runs the close callback before the bell stops.
    void listenForClose(bool closeFirst);

    void onExitStarted() override;

    const SlotJPLook& mLook;
    int64_t mAmount;
    std::function<void()> mOnClose;

private:
    void stopBell();

    ActiveNumber* mNumber = nullptr;
    int mBellId = -1;
};

class SlotJPMyScore : public SlotJPScore {
public:
    SlotJPMyScore(const SlotJPLook& look, int64_t amount, bool big, std::function<void()> onClose);

private:
    void _showDragon();
    void _showJPName();

    engine::Sprite* mBanner;
    engine::Sprite* mPoolName;
    engine::Sprite* mBurstHead;
};

/// A winner missing from the player cache shows only the tip that asks for a restart.
class SlotJPOtherScore : public SlotJPScore {
public:
    SlotJPOtherScore(const SlotJPLook& look, int64_t amount, bool big, uint32_t uid, std::function<void()> onClose);

private:
    void _showHead();

    engine::Node* mAvatar = nullptr;
    engine::Label* mName = nullptr;
    engine::Sprite* mPoolName = nullptr;
};

class SHJPScoreStar : public SlotJPScoreStar {
public:
    SHJPScoreStar();
};

class YZMJPScoreStar : public SlotJPScoreStar {
public:
    YZMJPScoreStar();
};

class SHJPMyScore : public SlotJPMyScore {
public:
    SHJPMyScore(int64_t amount, bool big, std::function<void()> onClose);
};

class SHJPOtherScore : public SlotJPOtherScore {
public:
    SHJPOtherScore(int64_t amount, bool big, uint32_t uid, std::function<void()> onClose);
};

class YZMJPMyScore : public SlotJPMyScore {
public:
    YZMJPMyScore(int64_t amount, bool big, std::function<void()> onClose);
};

class YZMJPOtherScore : public SlotJPOtherScore {
public:
    YZMJPOtherScore(int64_t amount, bool big, uint32_t uid, std::function<void()> onClose);
};
