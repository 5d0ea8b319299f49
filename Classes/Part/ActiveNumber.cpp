/*
 * Shows an integer in one label and either jumps to a new value or counts towards it on a
 * repeating timer. Both setters store the target in mValue before anything is drawn, and a roll
 * ends in finishRoll, which stops the timer and draws mValue itself, so rounded steps cannot leave
 * a wrong number standing. Whatever is drawn goes through _showNumber, which picks the long or
 * short form and squeezes the label.
 */
#include "Part/ActiveNumber.h"

#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr const char* kRollTimer = "ACT";
constexpr float kRollInterval = 0.05f;

std::string shortForm(int64_t number)
{
    if (number >= 10'000'000)
        return velk::NumToString(number / 1'000'000) + "M";
    // The division cuts off and does not round: 12,999 gives "12K". Negative numbers pass both
    // tests and are written in full.
    if (number >= 10'000)
        return velk::NumToString(number / 1'000) + "K";
    return velk::NumToString(number);
}

} // namespace

ActiveNumber::ActiveNumber(const LabelSystemInfo& info, int64_t value, int maxChars)
    : ActiveNumber(LoadLabel(info, ""), value, maxChars)
{}

ActiveNumber::ActiveNumber(const LabelAtlasInfo& info, int64_t value, int maxChars)
    : ActiveNumber(LoadLabel(info), value, maxChars)
{}

ActiveNumber::ActiveNumber(TextNode* label, int64_t value, int maxChars) : mLabel(addChild(label)), mMaxChars(maxChars)
{
    // The node takes over the label's place and the label moves to the node's origin, so that the
    // bounce scales around the number's own position.
    setPosition(label->position());
    label->setPosition({});
    setNumber(value, true);
}

void ActiveNumber::setNumber(int64_t number, bool bounce)
{
    if (bounce)
        bounceTo(1.2f);
    mValue = number;
    finishRoll();
}

void ActiveNumber::setNumberActive(int64_t number, float duration, bool bounce)
{
    if (bounce)
        bounceTo(1.05f);
    // A call during a roll starts from the old target, not from the number on show.
    const auto from = double(std::exchange(mValue, number));
    const double change = double(number) - from;
    if (change == 0) {
        finishRoll();
        return;
    }

    // One second gives 20 ticks: a change of 100 goes by 5 a tick, a change of 5 by 1 and ends
    // after 5 ticks. The lower bound of one tick keeps a zero duration from dividing by zero.
    const float ticks = std::max(duration / kRollInterval, 1.0f);
    const double step = std::max(std::abs(change) / ticks, 1.0);
    schedule(kRollTimer, kRollInterval, [this, from, change, step, travelled = 0.0]() mutable {
        travelled += step;
        if (travelled >= std::abs(change))
            finishRoll();
        else
            _showNumber(int64_t(from + std::copysign(travelled, change)));
    });
}

bool ActiveNumber::isRolling() const
{
    return isScheduled(kRollTimer);
}

void ActiveNumber::bounceTo(float scale)
{
    run(sequence(scaleTo(0.2f, scale), scaleTo(0.2f, 1)));
}

void ActiveNumber::finishRoll()
{
    cancelTimer(kRollTimer);
    _showNumber(mValue);
}

void ActiveNumber::_showNumber(int64_t number)
{
    mLabel->setText(mShort ? shortForm(number) : velk::NumToString(number));
    const auto length = std::ssize(mLabel->text());
    // Eight characters with a limit of 6 are drawn at 0.75 of their width.
    mLabel->setScaleX(mMaxChars > 0 && length > mMaxChars ? float(mMaxChars) / float(length) : 1);
}
