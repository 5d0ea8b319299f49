/*
 * Runs the stages round a bonus game, each started by the end of the one before: the opening
 * curtain, the count, the derived class's play from onLoadOK, then doExit with the big win and the
 * closing curtain. The derived class must call doExit once to finish. The owner's callback runs
 * just before the layer removes itself.
 */
#include "GameSlots/SlotBonusBase.h"

#include "Audio.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBonusFlag.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBonusBase {
constexpr Vec2 posCountdown{512, 414};
constexpr const char* kCountdownStrip = "image_num_num_7.png";
constexpr size_t kClockGlyphs = 11;
constexpr float kCountdownZoom = 5;
constexpr float kCountdownPop = 0.2f;
constexpr float kCloseBigWin = 1.3f;
enum Z : int { kBigWinZ = 6, kTopZ = 7 };
} // namespace SrcSlotBonusBase

using namespace SrcSlotBonusBase;

SlotBonusBase::SlotBonusBase(const SlotShowLook& look, std::function<void()> onEnd)
    : mLook(look), mOnEnd(std::move(onEnd))
{
    mCountdown = addChild(LoadLabel(LabelAtlasInfo{kCountdownStrip, '0', kClockGlyphs, posCountdown}), kTopZ);
    mCountdown->setOpacity(0);
    addChild(look.make.flag(), kTopZ)->open([this] { onReady(); });
    AddOneByOneTouch(this, true, [](const Touch&) { return true; });
}

void SlotBonusBase::onReady()
{
    mCount = kCountdownFrom;
    schedule("OnCount", 1, [this] { onReadyCount(); });
}

// Ticks with mCount at 3, 2 and 1 show a number; the fourth, at 0, ends the count. mCountdown is
// not to be used after its removal.
void SlotBonusBase::onReadyCount()
{
    if (mCount <= 0) {
        cancelTimer("OnCount");
        mCountdown->removeFromParent();
        return onLoadOK();
    }
    Audio::getInstance()->play(mLook.sounds.bonusTime);
    mCountdown->stopAllActions();
    mCountdown->setOpacity(0);
    mCountdown->setScale(kCountdownZoom);
    mCountdown->setText(std::to_string(mCount--));
    mCountdown->run(spawn({scaleTo(kCountdownPop, 1), fadeIn(kCountdownPop)}));
}

void SlotBonusBase::doExit(uint64_t bet, uint64_t total)
{
    if (total == 0)
        return showExitFlag();
    Audio::getInstance()->stopMusic();
    mBigWin = addChild(mLook.make.bigWin(bet, total, [this] { onScore(); }), kBigWinZ);
}

void SlotBonusBase::onScore()
{
    Audio::getInstance()->play(mLook.sounds.bigScoring);
    onGetCredit();
    // The pointer is cleared as the closing starts, so this may run only once for each big win.
    std::exchange(mBigWin, nullptr)->doClose(kCloseBigWin);
    scheduleOnce("ExitFlag", kCloseBigWin, [this] { showExitFlag(); });
}

void SlotBonusBase::showExitFlag()
{
    addChild(mLook.make.flag(), kTopZ)->close([this] {
        if (mOnEnd)
            mOnEnd();
        removeFromParent();
    });
}
