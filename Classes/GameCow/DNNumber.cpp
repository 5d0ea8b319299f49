/*
 * Shows a 64-bit count on a strip label; after the caller sets target, shown and step, act starts
 * a timer that runs tick until the target is reached or the step is 0.
 */
#include "GameCow/DNNumber.h"

#include "GameCow/DNSrc.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcDNNumber {
constexpr const char* kTimer = "ACT";
constexpr float kStepSeconds = 0.05f;
} // namespace SrcDNNumber

using namespace SrcDNNumber;

DNNumber::DNNumber() : mLabel(addChild(LoadLabel(DNSrc::num))) {}

void DNNumber::setNumber(int64_t value)
{
    cancelTimer(kTimer);
    step = 0;
    target = shown = value;
    showValue(value);
}

void DNNumber::act()
{
    cancelTimer(kTimer);
    schedule(kTimer, kStepSeconds, [this] { tick(); });
}

void DNNumber::setText(const std::string& text)
{
    mLabel->setText(text);
}

void DNNumber::tick()
{
    if (step == 0) {
        cancelTimer(kTimer);
        return;
    }
    shown += step;
    // The last step is cut to fit: from 0 to 10 by 4 it shows 4, 8, 10.
    if ((step > 0 && shown >= target) || (step < 0 && shown <= target)) {
        shown = target;
        cancelTimer(kTimer);
    }
    showValue(shown);
}

void DNNumber::showValue(int64_t value)
{
    mLabel->setText(velk::NumToString(value));
}
