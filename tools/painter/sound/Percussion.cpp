/*
 * Makes noise bursts, drum strokes and showers of short notes in one track. A stroke plays a note
 * on an instrument, a burst of filtered noise or both, and a shower scatters notes. Bursts and
 * showers draw on the same random sequence, so adding one changes the chance that later ones get.
 */
#include "sound/Percussion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace painter {
namespace {

/// A drum is a skin, a rattle or both.
struct Drum {
    char letter;
    std::string_view instrument;
    Tone skin;
    Burst rattle;
};

// A length of zero means that the part is missing; `start` is filled in when the drum is struck.
constexpr Drum kDrums[] = {
    {'k', "drop", {.length = 0.12, .from = 140, .to = 48, .gain = 1.3f}, {}},
    {'s', "drop", {.length = 0.05, .from = 230, .to = 170, .gain = 0.4f}, {0, 0.15, 3200, 2200, 0.7f}},
    {'h', "", {}, {0, 0.045, 8000, 8000, 0.3f}},
    {'o', "", {}, {0, 0.2, 7500, 7000, 0.25f}},
    {'c', "", {}, {0, 1.2, 7000, 5000, 0.4f}},
    {'t', "drop", {.length = 0.22, .from = 170, .to = 105, .gain = 1}, {0, 0.04, 900, 500, 0.3f}},
    {'w', "wood", {.length = 0.03, .from = 900, .to = 900, .gain = 0.6f}, {}},
    {'m', "", {}, {0, 0.08, 5500, 6500, 0.22f, 0.3f}},
};

constexpr float kBandWidth = 0.9f;
constexpr float kHighestBand = 8000;
constexpr double kShortestRise = 0.002;
constexpr double kDropLength = 0.05;

} // namespace

float Percussion::chance()
{
    return float(mRandom()) / float(std::minstd_rand::max());
}

void Percussion::burst(const Burst& burst)
{
    const std::span<float> out = mTrack.stretch(burst.start, burst.length);
    // Even without a swell the noise takes 2 ms to rise, as a sudden start would click: in a burst
    // of 0.04 s the peak is at 0.05.
    const float peakAt = std::max(burst.swell, float(kShortestRise / burst.length));
    const double glide = std::pow(double(burst.to / burst.from), 1 / double(out.size()));
    double hertz = burst.from;
    float low = 0;
    float band = 0;
    for (size_t i = 0; i < out.size(); ++i, hertz *= glide) {
        // A state-variable filter. A low band holds less of the noise, so it is lifted to sound as loud.
        const float tuning = 2 * std::numbers::pi_v<float> * std::min(float(hertz), kHighestBand) / kSampleRate;
        // `low` has to move before `band`, which takes in the new value; worked out from the old
        // one, the filter would be less stable.
        low += tuning * band;
        band += tuning * (chance() * 2 - 1 - low - kBandWidth * band);
        const float progress = float(i) / float(out.size());
        const float shape = progress < peakAt ? progress / peakAt : (1 - progress) / (1 - peakAt);
        out[i] += band / std::sqrt(tuning) * shape * shape * burst.gain;
    }
}

void Percussion::shower(const Instrument& instrument, const Shower& shower)
{
    for (int i = 0; i < shower.count; ++i) {
        // Each drop falls at random within its own share of the time: of 4 in one second, the
        // third comes between 0.5 and 0.75. The first is exactly on time.
        const double start = shower.start + shower.length * (float(i) + (i > 0 ? chance() : 0)) / shower.count;
        // Spread evenly by ratio: a chance of 0.5 between 2000 and 4000 gives about 2828.
        const float hertz = shower.lowest * std::pow(shower.highest / shower.lowest, chance());
        instrument.play(mTrack, {start, kDropLength, hertz, hertz * shower.bend, shower.gain * (1 + chance()) / 2});
    }
}

void Percussion::strike(char letter, double start, float gain)
{
    const Drum* found = std::ranges::find(kDrums, letter, &Drum::letter);
    if (found == std::end(kDrums))
        throw std::invalid_argument(std::string("no drum '") + letter + "'");
    Drum drum = *found;
    drum.skin.start = drum.rattle.start = start;
    drum.skin.gain *= gain;
    drum.rattle.gain *= gain;
    if (drum.skin.length > 0)
        Instrument::named(drum.instrument).play(mTrack, drum.skin);
    if (drum.rattle.length > 0)
        burst(drum.rattle);
}

} // namespace painter
