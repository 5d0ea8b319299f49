/// How a light runs round a wheel's ring of lamps to where the server drew: a first run of whole turns and the way to
/// its target, fast at first, then braking in a straight line, then slowing down by a table of the last steps. The
/// wheels differ in the size of their ring, in their turns and in their ramp; each game keeps one of these.
#pragma once

#include "velk/RandomLFSR.h"

#include <array>

struct LightRun {
    /// Seconds of the last steps of a run, from the very last; a quicker stop profile starts further in.
    static constexpr std::array<float, 10> kSlowDown = {1.6f,  1.25f, 0.95f, 0.7f,  0.5f,
                                                        0.35f, 0.25f, 0.18f, 0.13f, 0.1f};
    /// The stop profile drawn a third of the time, which ends on short steps.
    static constexpr int kQuickStopProfile = 6;
    static constexpr int kSlowStopProfiles = 3;

    int ringSize = 0;
    /// Of a first run, before the way to its target; one more when the light stands on it.
    int wholeTurns = 0;
    /// The fast part of a first run lasts about this long, whatever its number of steps.
    float fastSeconds = 5.5f;
    /// The braking steps go in a straight line from this share of the run to `brakeEndSeconds`.
    float brakeSeconds = 5;
    float brakeEndSeconds = 0.1f;
    int brakeSteps = 8;
    /// A next stop makes a whole turn and goes on to its target; without, it reaches a target behind the light within
    /// that turn.
    bool turnsPastATargetBehind = true;

    int firstRunSteps(int current, int target) const;
    int nextStopSteps(int current, int target) const;
    /// The seconds of a step after which `stepsLeft` more follow.
    float stepSeconds(int stepsTotal, int stepsLeft, int stopProfile, float speedScale) const;
    /// The lamp after that one, going forward or back.
    int stepFrom(int position, bool forward) const;

    /// The stop profile of a first run: the quick one a third of the time, else one of the slow ones.
    static int drawStopProfile(velk::Random& random);
};
