#pragma once

#include "velk/Seed.h"

#include <array>
#include <cstdint>

namespace velk {

/// L'Ecuyer's LFSR113 generator. Client and server derive the same draws from one seed, so no step may change.
class RandomLFSR {
public:
    using State = std::array<uint32_t, 4>;

    constexpr explicit RandomLFSR(uint32_t value = 0) { seed(value); }

    /// Takes the four words as they are. They must be at least 2, 8, 16 and 128.
    constexpr explicit RandomLFSR(const State& state) : mState(state) {}

    constexpr void seed(uint32_t t)
    {
        mState = {t | 2, ((t << 8) ^ (t >> 4)) | 8, ((t << 5) ^ (t >> 6)) | 16, ((t << 2) ^ (t >> 8)) | 128};
    }

    constexpr uint32_t next()
    {
        auto& [z1, z2, z3, z4] = mState;
        z1 = ((z1 & ~1u) << 18) ^ (((z1 << 6) ^ z1) >> 13);
        z2 = ((z2 & ~7u) << 2) ^ (((z2 << 2) ^ z2) >> 27);
        z3 = ((z3 & ~15u) << 7) ^ (((z3 << 13) ^ z3) >> 21);
        z4 = ((z4 & ~127u) << 13) ^ (((z4 << 3) ^ z4) >> 12);
        return z1 ^ z2 ^ z3 ^ z4;
    }

    constexpr const State& state() const { return mState; }

private:
    State mState{};
};

/// The draws made from a generator whose outputs run from 0 to Max.
template <typename Generator, uint32_t Max>
class RandomNG : public Generator {
public:
    using Generator::Generator;

    /// From 0 to bound - 1. A bound below 2 gives 0 and draws nothing.
    constexpr uint32_t nextBelow(uint32_t bound) { return bound < 2 ? 0 : this->next() % bound; }

    /// From 0 to 1, both included.
    constexpr float nextFloat() { return static_cast<float>(this->next()) / static_cast<float>(Max); }
};

using Random = RandomNG<RandomLFSR, 4294967295u>;

} // namespace velk

/// The games' shared generator, seeded on first use. Each thread has its own, so that a server in the same process
/// neither races with the screens nor disturbs their draws.
inline thread_local velk::Random CasinoRandom{velk::Seed::value()};
