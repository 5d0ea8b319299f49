/*
 * Turns a phase's length into a deadline on the device's wall clock and works out the rest anew at
 * each call, so setting that clock shifts the count.
 */
#include "GameRound/RoundData.h"

#include "Data/WireValues.h"
#include "velk/Clock.h"

#include <algorithm>

int64_t RoundData::getChipAt(int index) const
{
    return index >= 0 && index < std::ssize(chips) ? chips[index] : 0;
}

void RoundData::startPhase(int seconds)
{
    startTime = velk::Clock::wallSeconds();
    endTime = startTime + seconds;
}

int RoundData::secondsLeft() const
{
    // Raised to 0 before the narrowing: a deadline 3 seconds past gives 0, not -3.
    return static_cast<int>(std::max<int64_t>(secondsToDeadline(), 0));
}

int64_t RoundData::secondsToDeadline() const
{
    return endTime - velk::Clock::wallSeconds();
}

bool RoundData::accept(int messageId, bool isValid)
{
    return WireValues::accept(messageId, isValid);
}
