/// The pitched instruments, each a handful of sine partials that die away at their own speeds.
#pragma once

#include "sound/Track.h"

#include <string_view>

namespace painter {

struct Partial {
    float ratio; ///< Frequency beside the note's.
    float level;
    float lifetime; ///< Seconds in which it falls to a third.
};

struct Tone {
    double start = 0;
    double length = 0;
    float from = 440; ///< Hertz at the start.
    float to = 440;   ///< Hertz at the end of the length.
    float gain = 1;
    float wobble = 0; ///< Extra vibrato, as a fraction of the frequency.
};

struct Instrument {
    std::string_view name;
    float attack;  ///< Seconds to full strength.
    float release; ///< Seconds that it rings on after a note's end.
    float vibrato; ///< As a fraction of the frequency.
    std::vector<Partial> partials;

    /// Throws std::invalid_argument, listing the instruments, when there is none of that name.
    static const Instrument& named(std::string_view name);

    void play(Track& track, const Tone& tone) const;
};

} // namespace painter
