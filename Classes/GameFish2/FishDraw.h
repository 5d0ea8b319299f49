/// The screens' draws that the fishing room makes: plain 32-bit values, and values from 0 up to, never reaching, 1.
#pragma once

#include "shared/android/Random.h"

#include <algorithm>
#include <cstdint>

namespace FishDraw {

inline uint32_t next()
{
    return Zorv::GetRandom()->next();
}

/// A draw times 2^-32. The largest draws would round up to 1 in single precision, so they stop just below it.
inline float unit()
{
    constexpr float kBelowOne = 0x1.fffffep-1f;
    return std::min(float(double(next()) * 0x1p-32), kBelowOne);
}

} // namespace FishDraw
