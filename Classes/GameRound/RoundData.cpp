#include "GameRound/RoundData.h"

#include "velk/Clock.h"

int64_t RoundData::getChipAt(int index) const
{
    return index >= 0 && index < std::ssize(chips) ? chips[index] : 0;
}

void RoundData::startPhase(int seconds)
{
    startTime = velk::Clock::wallSeconds();
    endTime = startTime + seconds;
}

int64_t RoundData::secondsToDeadline() const
{
    return endTime - velk::Clock::wallSeconds();
}
