/// The frame of a slot's bonus game: its curtain opens, a count of 3-2-1 runs, the game plays, and at its end a
/// big win waits for a tap when the game paid, the curtain closes and the owner hears of the end. It takes every
/// touch while it is up.
#pragma once

#include "GameSlots/SlotShowLook.h"
#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class SlotBigWin;
class SlotBonusFlag;

class SlotBonusBase : public velk::MyLayer {
public:
    static constexpr int kCountdownFrom = 3;

protected:
    SlotBonusBase(const SlotShowLook& look, std::function<void()> onEnd);

    /// The count is over: play.
    virtual void onLoadOK() = 0;
    /// The player has tapped the big win: its amount moves to the score.
    virtual void onGetCredit() = 0;

    /// With a total of 0 the game ends at once.
    void doExit(uint64_t bet, uint64_t total);
    const SlotShowLook& look() const { return mLook; }

private:
    void onReady();
    void onReadyCount();
    void onScore();
    void showExitFlag();

    const SlotShowLook& mLook;
    std::function<void()> mOnEnd;
    int mCount = 0;
    engine::StripLabel* mCountdown = nullptr;
    SlotBigWin* mBigWin = nullptr;
};
