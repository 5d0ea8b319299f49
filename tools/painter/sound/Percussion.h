/// The sounds without a melody: filtered noise, the drum kit and showers of coins or bubbles.
#pragma once

#include "sound/Instrument.h"

#include <random>

namespace painter {

struct Burst {
    double start = 0;
    double length = 0;
    float from = 1000; ///< The middle of the band at the start, in hertz.
    float to = 1000;
    float gain = 1;
    float swell = 0; ///< The fraction of the length at which it is loudest.
};

struct Shower {
    double start = 0;
    double length = 0;
    int count = 0;
    float lowest = 2000; ///< Hertz.
    float highest = 4000;
    float bend = 1; ///< Each drop glides to this multiple of its pitch.
    float gain = 1;
};

/// Plays into one track. Its chance starts alike every time, so a recipe always gives the same samples.
class Percussion {
public:
    explicit Percussion(Track& track) : mTrack(track) {}

    void burst(const Burst& burst);
    void shower(const Instrument& instrument, const Shower& shower);

    /// Strikes k (kick), s (snare), h (hi-hat), o (open hi-hat), c (cymbal), t (tom), w (wood block) or m (maraca).
    /// Throws std::invalid_argument for another letter.
    void strike(char drum, double start, float gain);

private:
    /// From 0 to 1.
    float chance();

    Track& mTrack;
    std::minstd_rand mRandom;
};

} // namespace painter
