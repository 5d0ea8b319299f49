/*
 * Polls the round once a second and writes either its seconds or a mark to one label. The last
 * phase shown is remembered, so that the glyph strip is changed, and a result opened at zero, only
 * on the first tick of a new phase.
 */
#include "GameRound/RoundCountdown.h"

#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcRoundCountdown {
const LabelAtlasInfo lbBetting{"image_num_num_17.png", '0', 11};
const LabelAtlasInfo lbClosed{"image_num_num_18.png", '0', 11};
constexpr const char* kTimer = "COUND_DOWN";
constexpr float kInterval = 1;
/// The glyph after '9'.
constexpr const char* kMarkOdd = ":";
constexpr const char* kMarkEven = "::";
constexpr const char* kMarkWaiting = ":::";
} // namespace SrcRoundCountdown

using namespace SrcRoundCountdown;

RoundCountdown::RoundCountdown(const RoundData& round, Vec2 position) : RoundCountdown(round, position, Marks{}) {}

RoundCountdown::RoundCountdown(const RoundData& round, Vec2 position, Marks marks) : mRound(round), mMarks(marks)
{
    setPosition(position);
    mLabel = addChild(LoadLabel(lbBetting), 1);
    schedule(kTimer, kInterval, [this] { tick(); });
}

// Only this changes `mCount`: while a mark is showing, `count` still returns the last number.
void RoundCountdown::setCount(int n)
{
    mCount = n;
    mLabel->setText(velk::NumToString(n));
}

void RoundCountdown::tick()
{
    const RoundPhase phase = mRound.phase();
    const int rest = mRound.secondsLeft();
    // By default 21 seconds left blink and 20 show as digits. With `onlyInResult`, a betting phase
    // of 40 seconds counts down from there in digits.
    const bool blinks = rest > mMarks.longestShown && (!mMarks.onlyInResult || phase == RoundPhase::kResult);
    if (phase == RoundPhase::kWaiting)
        mLabel->setText(kMarkWaiting);
    else if (!blinks)
        setCount(rest);
    else
        mLabel->setText(rest % 2 ? kMarkOdd : kMarkEven);

    if (phase == mShownPhase)
        return;
    // Overwrites what was written above, for this tick alone: a result first seen with 8 seconds
    // left shows 0, then about 7.
    if (phase == RoundPhase::kResult && mMarks.resultOpensAtZero)
        setCount(0);
    ResetLabel(mLabel, phase == RoundPhase::kClosed ? lbClosed : lbBetting);
    mShownPhase = phase;
}
