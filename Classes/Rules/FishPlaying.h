/// The fishing game's kinds and pays, and the kill rule by which a client settles its robots' hits.
#pragma once

#include "Rules/Draw.h"

#include <array>
#include <cstdint>

namespace Fish2 {

inline constexpr int kKindCount = 28;
/// Takes the normal fish of its half of the screen with it.
inline constexpr int kHalfScreenBomb = 24;
/// Takes every normal fish on the screen with it.
inline constexpr int kFullScreenBomb = 25;
/// Gives a lottery ticket instead of score.
inline constexpr int kTicketFish = 27;

/// What a hit gives. The fish dies when either field is not 0.
struct Outcome {
    int32_t flag = 0; ///< 1 for a ticket.
    int64_t win = 0;

    bool killed() const { return flag != 0 || win != 0; }
    bool operator==(const Outcome&) const = default;
};

constexpr bool IsBomb(int kind)
{
    return kind == kHalfScreenBomb || kind == kFullScreenBomb;
}

constexpr bool IsNormal(int kind)
{
    return kind < kHalfScreenBomb;
}

/// Settles a robot's hit: one chance in the fish's pay, and better on big fish for a VIP.
Outcome Play(int kind, int pay, int bet, int vip, velk::Random& random = CasinoRandom);

} // namespace Fish2

namespace Fish3 {

using Fish2::IsBomb;
using Fish2::IsNormal;

} // namespace Fish3

namespace Fish2Playing {

/// A fish pays its base plus a draw below its range, times the bet.
struct FishRow {
    int32_t kind;
    int32_t basePay;
    int32_t range;
};

// clang-format off
inline constexpr std::array<FishRow, Fish2::kKindCount> FishInfo = {{
    { 0,   2,   0}, { 1,   2,   0}, { 2,   3,   0}, { 3,   4,   0}, { 4,   5,   0}, { 5,   5,   0}, { 6,   6,   0},
    { 7,   7,   0}, { 8,   8,   0}, { 9,   9,   0}, {10,  10,   0}, {11,  12,   0}, {12,  15,   0}, {13,  18,   0},
    {14,  20,   0}, {15,  30,   0}, {16,  40,   0}, {17,  40,  60}, {18, 100, 100}, {19, 100, 200}, {20, 300,   0},
    {21, 300, 699}, {22, 300, 699}, {23, 300, 699}, {24,   0,   0}, {25,   0,   0}, {26,   2, 997}, {27,   0,   0},
}};
// clang-format on

} // namespace Fish2Playing

namespace Fish3Playing {

using Fish2Playing::FishInfo;

} // namespace Fish3Playing
