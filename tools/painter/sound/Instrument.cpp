/*
 * Plays a pitched note by adding up sine partials into a track. A fixed table describes the
 * instruments; a lookup by name gives a reference into it, and a tone played on it is added to
 * what the track already holds. Pitch and envelope depend on the time since the tone began and are
 * sampled at block starts, while one phase per partial is carried from block to block. Phases are
 * 32-bit integers whose overflow is the wrap to the next turn.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace painter {
namespace {

// A lifetime so long that the partial hardly fades: after one second it is still at exp(-1/30),
// about 0.97.
constexpr float kHeld = 30;

// clang-format off
const Instrument kInstruments[] = {
    {"pure",    0.004f, 0.05f, 0,      {{1, 1, kHeld}}},
    {"drop",    0.002f, 0.04f, 0,      {{1, 1, 0.12f}, {2, 0.12f, 0.04f}}},
    {"marimba", 0.002f, 0.25f, 0,      {{1, 1, 0.22f}, {3.93f, 0.3f, 0.04f}, {9.2f, 0.06f, 0.012f}}},
    {"wood",    0.001f, 0.06f, 0,      {{1, 1, 0.022f}, {1.58f, 0.5f, 0.014f}, {2.7f, 0.3f, 0.008f}}},
    {"chime",   0.002f, 0.8f,  0,      {{1, 0.9f, 0.45f}, {2, 0.22f, 0.25f}, {4.02f, 0.12f, 0.09f}}},
    {"bell",    0.002f, 1.2f,  0,      {{1, 0.8f, 0.7f}, {2.01f, 0.35f, 0.4f}, {2.76f, 0.25f, 0.25f}, {5.4f, 0.1f, 0.1f}}},
    {"coin",    0.001f, 0.2f,  0,      {{1, 0.8f, 0.08f}, {1.51f, 0.4f, 0.06f}, {2.42f, 0.25f, 0.03f}}},
    {"gong",    0.012f, 1.6f,  0.003f, {{1, 0.7f, 1}, {1.48f, 0.5f, 0.8f}, {2.09f, 0.4f, 0.6f}, {2.93f, 0.3f, 0.5f},
                                        {4.21f, 0.2f, 0.35f}, {6.3f, 0.1f, 0.2f}}},
    {"pan",     0.006f, 0.3f,  0,      {{1, 0.9f, 0.35f}, {2.005f, 0.55f, 0.22f}, {3.01f, 0.2f, 0.12f}}},
    {"keys",    0.004f, 0.15f, 0,      {{1, 0.9f, 0.8f}, {2, 0.3f, 0.4f}, {3, 0.12f, 0.2f}, {7, 0.04f, 0.04f}}},
    {"harp",    0.003f, 0.5f,  0,      {{1, 0.9f, 0.5f}, {2, 0.35f, 0.25f}, {3, 0.15f, 0.12f}}},
    {"zither",  0.002f, 0.4f,  0.004f, {{1, 0.7f, 0.45f}, {2, 0.5f, 0.3f}, {3, 0.4f, 0.18f}, {4, 0.2f, 0.12f},
                                        {5, 0.18f, 0.08f}, {7, 0.08f, 0.04f}}},
    {"bass",    0.005f, 0.06f, 0,      {{1, 1, 0.6f}, {2, 0.5f, 0.3f}, {3, 0.22f, 0.15f}, {4, 0.1f, 0.08f}}},
    {"flute",   0.04f,  0.1f,  0.005f, {{1, 0.8f, 3}, {2, 0.18f, 2}, {3, 0.07f, 1}}},
    {"pad",     0.25f,  0.4f,  0.002f, {{0.997f, 0.4f, kHeld}, {1.003f, 0.4f, kHeld}, {2.002f, 0.14f, kHeld}}},
    {"brass",   0.022f, 0.1f,  0.003f, {{1, 0.55f, 3}, {2, 0.45f, 2}, {3, 0.32f, 1.2f}, {4, 0.2f, 0.8f},
                                        {5, 0.12f, 0.5f}, {6, 0.06f, 0.3f}}},
    {"arcade",  0.004f, 0.05f, 0.002f, {{1, 0.75f, 0.9f}, {3, 0.24f, 0.6f}, {5, 0.12f, 0.4f}, {7, 0.05f, 0.25f}}},
    {"motor",   0.06f,  0.25f, 0.01f,  {{0.5f, 0.35f, kHeld}, {1, 0.5f, kHeld}, {1.5f, 0.25f, kHeld}, {2, 0.4f, kHeld},
                                        {3, 0.3f, kHeld}, {3.5f, 0.15f, kHeld}, {5, 0.15f, kHeld}, {7, 0.08f, kHeld}}},
};
// clang-format on

constexpr int kSineBits = 12;
constexpr double kFullTurn = 4294967296.0;
constexpr float kHighestPartial = 14000;
constexpr double kVibratoRate = 5.5;
constexpr double kWobbleRate = 13;
/// Pitch and envelope are worked out once for this many samples.
constexpr size_t kBlock = 32;

/// The sine of a phase whose full turn is 2^32.
float sine(uint32_t phase)
{
    static const auto table = [] {
        std::array<float, 1 << kSineBits> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = float(std::sin(2 * std::numbers::pi * double(i) / double(values.size())));
        return values;
    }();
    // The top 12 bits pick one of 4096 entries: a quarter turn, 2^30, gives entry 1024, whose sine
    // is 1.
    return table[phase >> (32 - kSineBits)];
}

float sineOfTurns(double turns)
{
    // Whole turns must drop out. 1.25 turns is 5368709120, too big for 32 bits, so it goes through
    // 64 and the narrowing leaves 2^30, a quarter turn. The turns must not be negative.
    return sine(uint32_t(uint64_t(turns * kFullTurn)));
}

float envelope(const Instrument& instrument, const Tone& tone, double time)
{
    const double rise = std::min(1.0, time / instrument.attack);
    // Stays 1 until the note's length is over, then drops to 0 across the release. Squared below,
    // it is at a quarter, not half, midway through.
    const double fall = std::clamp(1 - (time - tone.length) / instrument.release, 0.0, 1.0);
    return float(rise * fall * fall) * tone.gain;
}

float frequency(const Instrument& instrument, const Tone& tone, double time)
{
    // Glides by equal ratios, not equal hertz: halfway from 440 to 880 it is at about 622. The
    // glide stops at the end of the length, and `from` must not be zero.
    const float glide = std::pow(tone.to / tone.from, float(std::min(1.0, time / tone.length)));
    const float sway =
        instrument.vibrato * sineOfTurns(time * kVibratoRate) + tone.wobble * sineOfTurns(time * kWobbleRate);
    return tone.from * glide * (1 + sway);
}

} // namespace

const Instrument& Instrument::named(std::string_view name)
{
    std::string known;
    for (const Instrument& instrument : kInstruments) {
        if (instrument.name == name)
            return instrument;
        known.append(" ").append(instrument.name);
    }
    throw std::invalid_argument("no instrument '" + std::string(name) + "'; there are:" + known);
}

void Instrument::play(Track& track, const Tone& tone) const
{
    const std::span<float> out = track.stretch(tone.start, tone.length + release);
    // Kept across blocks so that each sine goes on where it left off when the pitch changes;
    // starting afresh would click.
    std::vector<uint32_t> phases(partials.size());
    for (size_t first = 0; first < out.size(); first += kBlock) {
        const std::span<float> block = out.subspan(first, std::min(kBlock, out.size() - first));
        const double time = double(first) / kSampleRate;
        const float hertz = frequency(*this, tone, time);
        const float from = envelope(*this, tone, time);
        // Aims at the envelope of the next block's start, so that the ramps join. A shorter last
        // block still divides by the full size and simply stops on the way.
        const float slope = (envelope(*this, tone, time + double(kBlock) / kSampleRate) - from) / kBlock;
        for (size_t p = 0; p < partials.size(); ++p) {
            // Judged per block, so a gliding partial can drop out or come in midway. A 2100 Hz
            // note loses a partial of ratio 7, at 14700.
            if (hertz * partials[p].ratio > kHighestPartial)
                continue;
            const float level = partials[p].level * std::exp(float(-time) / partials[p].lifetime);
            const auto step = uint32_t(hertz * partials[p].ratio * kFullTurn / kSampleRate);
            for (size_t i = 0; i < block.size(); ++i)
                block[i] += sine(phases[p] += step) * level * (from + slope * float(i));
        }
    }
}

} // namespace painter
