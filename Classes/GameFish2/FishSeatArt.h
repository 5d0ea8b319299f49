/// How a seat's pictures are picked: by its player's VIP level, its cannon's grade and whether it is the player's own.
///
/// Bullets, barrels, flashes and nets are one family each, named by one rule: VIP level 0 has a picture of its own for
/// the player and for the others ("..._b0_0_1", "..._b0_1_1"); from level 1 two levels share a picture for everybody
/// ("..._b1_1" for levels 1 and 2). The last number is the grade plus one.
#pragma once

#include "velk_engine2dx/Descriptors.h"

#include <algorithm>
#include <array>

namespace FishSeatArt {

constexpr int kVipLevels = 11;
constexpr int kGrades = 3;
/// 0 for the player's own seat, 1 for the others.
constexpr int kVariants = 2;

/// A level that the tables lack stands for the nearest one they have: the server may know more levels.
constexpr int vipRow(int vipLevel)
{
    return std::clamp(vipLevel, 0, kVipLevels - 1);
}

/// The picture group: 0 for level 0, then one for each two levels.
constexpr int vipGroup(int vipLevel)
{
    const int row = vipRow(vipLevel);
    return row == 0 ? 0 : (row + 1) / 2;
}

constexpr int gradeColumn(int grade)
{
    return std::clamp(grade, 0, kGrades - 1);
}

constexpr int variant(bool own)
{
    return own ? 0 : 1;
}

using Sprite = velk::engine2d_helper::SpriteInfo;
using FamilyTable = std::array<std::array<std::array<Sprite, kVariants>, kGrades>, kVipLevels>;
using VariantTable = std::array<std::array<Sprite, kVariants>, kVipLevels>;
using LevelTable = std::array<Sprite, kVipLevels>;

/// The whole family of a prefix such as "image_game_fish_bullet_b".
FamilyTable family(const std::string& prefix);

/// A picture for each group, named by the prefix and the group's number.
LevelTable byGroup(const std::string& prefix);

const Sprite& pick(const FamilyTable& table, int vipLevel, int grade, bool own);

} // namespace FishSeatArt
