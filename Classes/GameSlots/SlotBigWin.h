/// The big-win overlay of a slot: a title, a shower of gold, the amount and a fanfare with a looping tail. The first
/// tap runs the callback; the owner then closes it, and the amount counts down.
#pragma once

#include "GameSlots/SlotShowLook.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class ActiveNumber;

class SlotBigWin : public velk::MyLayer {
public:
    enum Title : int { kHugeTitle = 0, kBigTitle = 3 };
    static constexpr int kTitleStrips = 4;
    /// From this many bets the huge title shows.
    static constexpr uint64_t kHugeWinBets = 50;

    SlotBigWin(const SlotShowLook& look, uint64_t bet, uint64_t win, std::function<void()> onTap);

    static int getType(uint64_t bet, uint64_t win);
    void doClose(float seconds);

protected:
    /// A loop that nothing else would end must stop when the room goes.
    void onExitStarted() override;

private:
    void stopSound();

    const SlotShowLook& mLook;
    ActiveNumber* mAmount = nullptr;
    int mSoundId = -1;
    std::function<void()> mOnTap;
    bool mArmed = true;
};

class SHBigWin : public SlotBigWin {
public:
    SHBigWin(uint64_t bet, uint64_t win, std::function<void()> onTap);
};

class YZMBigWin : public SlotBigWin {
public:
    YZMBigWin(uint64_t bet, uint64_t win, std::function<void()> onTap);
};
