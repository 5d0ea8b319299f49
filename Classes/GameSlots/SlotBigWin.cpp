/*
 * Shows a win as a title, a shower of gold and an amount, and tracks its current sound in
 * mSoundId. After three seconds the fanfare gives way to a looping tail. A tap only reports to the
 * owner, which must call doClose to count the amount down and remove the layer.
 */
#include "GameSlots/SlotBigWin.h"

#include "Audio.h"
#include "GameSlots/SHBoard.h"
#include "GameSlots/YZMBoard.h"
#include "Part/ActiveNumber.h"
#include "engine/Particles.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBigWin {
constexpr Vec2 posTitle{512, 400};
constexpr Vec2 posAmount{512, 300};
constexpr const char* kGoldShower = "gold.plist";
constexpr const char* kAmountStrip = "image_num_num_7.png";
constexpr size_t kAmountGlyphs = 11;
constexpr float kTailAfter = 3;
enum Z : int { kTitleZ = 0, kShowerZ = 1, kAmountZ = 2 };
} // namespace SrcSlotBigWin

using namespace SrcSlotBigWin;

SlotBigWin::SlotBigWin(const SlotShowLook& look, uint64_t bet, uint64_t win, std::function<void()> onTap)
    : mLook(look), mOnTap(std::move(onTap))
{
    const float strip = 1.0f / kTitleStrips;
    // The type picks one of four equal strips of the title picture: type 3 gives an offset of
    // -0.75 and a height of -0.25.
    const SpriteInfo title{
        look.bigWinTitle, posTitle, Anchor::kMiddle, {0, -strip * float(getType(bet, win)), -1, -strip}};
    addChild(LoadSprite(title), kTitleZ);
    addChild(new Particles(kGoldShower), kShowerZ);
    mAmount = addChild(new ActiveNumber(LabelAtlasInfo{kAmountStrip, '0', kAmountGlyphs, posAmount}, int64_t(win), 0),
                       kAmountZ);
    mSoundId = Audio::getInstance()->play(look.sounds.bigWin);
    scheduleOnce("PlayBigWin", kTailAfter, [this] {
        stopSound();
        mSoundId = Audio::getInstance()->play(mLook.sounds.bigWinTail, true);
    });
    AddOneByOneTouch(this, true, [this](const Touch&) {
        // Only the first tap gets through, so the owner is not asked twice to collect.
        if (std::exchange(mArmed, false) && mOnTap)
            mOnTap();
        return true;
    });
}

int SlotBigWin::getType(uint64_t bet, uint64_t win)
{
    // A bet of 0 is tested first, as it cannot divide. The division rounds down: at bet 10, a win
    // of 499 gives 49 and the big title, 500 the huge one.
    return bet != 0 && win / bet >= kHugeWinBets ? kHugeTitle : kBigTitle;
}

void SlotBigWin::doClose(float seconds)
{
    velk::Log::Verbose(velk::kTraceTag, "%s %d", "doClose", 0);
    // Without this, a close within the first three seconds could still let the tail start.
    cancelTimer("PlayBigWin");
    stopSound();
    mAmount->setNumberActive(0, seconds / 2, false);
    scheduleOnce("RemoveSelf", seconds, [this] { removeFromParent(); });
}

void SlotBigWin::stopSound()
{
    if (mSoundId > 0)
        Audio::getInstance()->stop(unsigned(std::exchange(mSoundId, -1)));
}

void SlotBigWin::onExitStarted()
{
    stopSound();
}

SHBigWin::SHBigWin(uint64_t bet, uint64_t win, std::function<void()> onTap)
    : SlotBigWin(kSHShowLook, bet, win, std::move(onTap))
{}

YZMBigWin::YZMBigWin(uint64_t bet, uint64_t win, std::function<void()> onTap)
    : SlotBigWin(kYZMShowLook, bet, win, std::move(onTap))
{}
