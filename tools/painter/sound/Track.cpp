/*
 * Voices add into spans handed out by stretch, and master turns the accumulated mix into finished
 * samples. Mastering works on a copy, so the track itself stays as it was and can be extended or
 * mastered again. The order matters: room lengthens the sound, the loop folds that tail back to
 * the start, and only then is the gain measured, since folding can raise peaks.
 */
#include "sound/Track.h"

#include <algorithm>
#include <cmath>

namespace painter {
namespace {

// In samples, all prime, so repeats of different lines seldom coincide; 1301 is about 29.5 ms.
constexpr size_t kEchoDelays[] = {1301, 1619, 1931, 2243};
constexpr size_t kDiffuserDelays[] = {241, 587};
constexpr float kEchoFeedback = 0.74f;
constexpr float kEchoBrightness = 0.55f;
constexpr float kDiffusion = 0.5f;
constexpr double kRoomTail = 0.9;

constexpr double kLoudnessWindow = 0.1;
constexpr float kLoudness = 0.17f;
constexpr float kSilence = 0.002f;
constexpr double kFadeOut = 0.01;

void addRoom(std::vector<float>& samples, float amount)
{
    samples.resize(samples.size() + toSamples(kRoomTail));
    std::vector<float> room(samples.size());
    std::vector<float> line(samples.size());
    for (size_t delay : kEchoDelays) {
        float dulled = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Low-pass inside the feedback path: each trip round loses treble as well as level.
            dulled += ((i >= delay ? line[i - delay] : 0) - dulled) * kEchoBrightness;
            line[i] = samples[i] + dulled * kEchoFeedback;
            room[i] += dulled / float(std::size(kEchoDelays));
        }
    }
    for (size_t delay : kDiffuserDelays) {
        for (size_t i = 0; i < room.size(); ++i) {
            // The line needs no clearing between passes, as index i - delay was already rewritten
            // in this one.
            const float delayed = i >= delay ? line[i - delay] : 0;
            line[i] = room[i] + delayed * kDiffusion;
            room[i] = delayed - line[i] * kDiffusion;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += room[i] * amount;
}

void wrapAround(std::vector<float>& samples, size_t length)
{
    // With length 100, sample 250 lands on 50. A zero length would divide by zero, so master
    // checks first.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Brings the loudest moment to the common loudness, as far as the ceiling allows.
void normalise(std::vector<float>& samples, float level)
{
    const size_t window = toSamples(kLoudnessWindow);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Running sum over the last 0.1 s: the newest square enters, the oldest leaves.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    if (peak == 0)
        return;
    const float loudness = float(std::sqrt(mostEnergy / double(window)));
    // The smaller gain wins: at level 1, loudness 0.34 asks for 0.5, but a peak of 1.5 allows only
    // 0.4.
    const float gain = std::min(kLoudness * level / loudness, Track::kCeiling * std::min(level, 1.f) / peak);
    for (float& sample : samples)
        sample *= gain;
}

void trimEnd(std::vector<float>& samples)
{
    while (!samples.empty() && std::abs(samples.back()) < kSilence)
        samples.pop_back();
    const size_t fade = std::min(samples.size(), toSamples(kFadeOut));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

} // namespace

std::span<float> Track::stretch(double start, double seconds)
{
    const size_t first = toSamples(start);
    const size_t count = toSamples(seconds);
    // Growing may reallocate, which invalidates spans returned earlier.
    mSamples.resize(std::max(mSamples.size(), first + count));
    return std::span(mSamples).subspan(first, count);
}

std::vector<float> Track::master(const Mastering& mastering) const
{
    std::vector<float> samples = mSamples;
    if (mastering.room > 0)
        addRoom(samples, mastering.room);
    const size_t loop = toSamples(mastering.loop);
    if (loop > 0)
        wrapAround(samples, loop);
    normalise(samples, mastering.level);
    // A loop keeps its exact length, and a fade would be heard at every repeat.
    if (loop == 0)
        trimEnd(samples);
    return samples;
}

} // namespace painter
