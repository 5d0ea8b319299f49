#include "GameRound/RoundCountdown.h"

#include "GameRound/BetBook.h"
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
} // namespace SrcRoundCountdown

using namespace SrcRoundCountdown;

RoundCountdown::RoundCountdown(const BetBook& book, Vec2 position) : RoundCountdown(book, position, Marks{}) {}

RoundCountdown::RoundCountdown(const BetBook& book, Vec2 position, Marks marks) : mBook(book), mMarks(marks)
{
    setPosition(position);
    mLabel = addChild(LoadLabel(lbBetting), 1);
    schedule(kTimer, kInterval, [this] { tick(); });
}

void RoundCountdown::setCount(int n)
{
    mCount = n;
    mLabel->setText(velk::NumToString(n));
}

void RoundCountdown::tick()
{
    const int state = mBook.state;
    const int rest = mBook.getRestTime();
    const bool blinks = rest > mMarks.longestShown && (!mMarks.onlyInResult || state == BetBook::kResult);
    if (!blinks)
        setCount(rest);
    else
        mLabel->setText(rest % 2 ? kMarkOdd : kMarkEven);

    if (state == mShownState)
        return;
    if (state == BetBook::kResult)
        setCount(0);
    ResetLabel(mLabel, state == BetBook::kClosed ? lbClosed : lbBetting);
    mShownState = state;
}
