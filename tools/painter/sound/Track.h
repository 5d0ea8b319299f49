/// A mono recording under construction, which voices are added to and which is then mastered.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace painter {

inline constexpr int kSampleRate = 44100;

constexpr size_t toSamples(double seconds)
{
    return size_t(seconds * kSampleRate + 0.5);
}

struct Mastering {
    float room = 0.15f; ///< How much reverberation is mixed in.
    float level = 1;    ///< Loudness beside the other sounds.
    double loop = 0;    ///< Seconds after which the sound starts again; 0 when it is played once.
};

class Track {
public:
    /// No mastered sample is louder, which leaves room for the encoder's overshoot and for sounds that overlap.
    static constexpr float kCeiling = 0.6f;

    /// The samples of that stretch, to add to. The track grows as needed.
    std::span<float> stretch(double start, double seconds);

    /// The finished sound, as loud as its level says. What rings past the end of a loop is heard at its start.
    std::vector<float> master(const Mastering& mastering) const;

private:
    std::vector<float> mSamples;
};

} // namespace painter
