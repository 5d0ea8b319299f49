#pragma once

#include <cstdint>

namespace velk {

/// Scrambles bytes in place with two draws each. Every call restarts from the seed, so this hides data from a casual
/// look and is no cipher.
template <typename Byte, typename Generator>
class Encrypt01 {
    static_assert(sizeof(Byte) == 1);

public:
    constexpr explicit Encrypt01(uint32_t seed) : mSeed(seed) {}

    void encode(Byte* data, unsigned int count) const
    {
        apply(data, count, [](uint32_t byte, uint32_t addend, uint32_t mask) { return (byte + addend) ^ mask; });
    }

    void decode(Byte* data, unsigned int count) const
    {
        apply(data, count, [](uint32_t byte, uint32_t addend, uint32_t mask) { return (byte ^ mask) - addend; });
    }

private:
    void apply(Byte* data, unsigned int count, auto change) const
    {
        Generator generator(mSeed);
        for (unsigned int i = 0; i < count; ++i) {
            const uint32_t addend = generator.next();
            const uint32_t mask = generator.next();
            data[i] = static_cast<Byte>(change(data[i], addend, mask));
        }
    }

    uint32_t mSeed;
};

} // namespace velk
