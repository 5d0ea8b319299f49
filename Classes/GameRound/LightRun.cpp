/*
 * Works out how many steps a run takes and how long each lasts. It keeps no state of a run, so the
 * caller passes in where the light stands and how many steps are left.
 */
#include "GameRound/LightRun.h"

#include <algorithm>

int LightRun::firstRunSteps(int current, int target) const
{
    const int turns = wholeTurns * ringSize;
    // On a ring of 24 with 3 turns, 5 to 10 takes 77 steps, 10 to 5 takes 91, and 5 to 5 takes 96.
    return current < target ? target + turns - current : target + turns + ringSize - current;
}

int LightRun::nextStopSteps(int current, int target) const
{
    const int distance = target - current;
    return distance < 0 && turnsPastATargetBehind ? distance + 2 * ringSize : distance + ringSize;
}

float LightRun::stepSeconds(int stepsTotal, int stepsLeft, int stopProfile, float speedScale) const
{
    const float total = float(std::max(stepsTotal, 1));
    float seconds = 0;
    if (stepsLeft > 2 * brakeSteps - 1) {
        seconds = fastSeconds / total;
    } else if (stepsLeft >= brakeSteps) {
        const float start = brakeSeconds / total;
        // With 8 braking steps the share goes from 1/8 at 15 steps left to 8/8 at 8 left, which
        // lands exactly on `brakeEndSeconds`.
        seconds = start + (brakeEndSeconds - start) * float(2 * brakeSteps - stepsLeft) / float(brakeSteps);
    } else {
        // Profile 6 ends on entry 6, 0.25 seconds; with 7 steps left it would read entry 13 and is
        // held at the last, 0.1.
        const int index = std::clamp(stopProfile + stepsLeft, 0, int(kSlowDown.size()) - 1);
        seconds = kSlowDown[size_t(index)];
    }
    return seconds * speedScale;
}

int LightRun::stepFrom(int position, bool forward) const
{
    // Adding `ringSize - 1` steps back without a negative remainder at lamp 0.
    return forward ? (position + 1) % ringSize : (position + ringSize - 1) % ringSize;
}

int LightRun::drawStopProfile(velk::Random& random)
{
    return random.next() % kSlowStopProfiles == 0 ? kQuickStopProfile : int(random.next() % kSlowStopProfiles);
}
