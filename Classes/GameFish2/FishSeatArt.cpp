/*
 * Fills the tables of picture names once per VIP level, so that a lookup is plain indexing with
 * the seat's level, grade and side.
 */
#include "GameFish2/FishSeatArt.h"

namespace FishSeatArt {

FamilyTable family(const std::string& prefix)
{
    FamilyTable table;
    for (int level = 0; level < kVipLevels; ++level) {
        const int group = vipGroup(level);
        for (int grade = 0; grade < kGrades; ++grade) {
            for (int side = 0; side < kVariants; ++side) {
                const std::string number = std::to_string(grade + 1);
                // Level 3 is group 2, so grade 0 gives "2_1" for both sides; only group 0 puts the
                // side into the name.
                const std::string name = group == 0 ? prefix + "0_" + std::to_string(side) + "_" + number
                                                    : prefix + std::to_string(group) + "_" + number;
                table[size_t(level)][size_t(grade)][size_t(side)].image = name + ".png";
            }
        }
    }
    return table;
}

LevelTable byGroup(const std::string& prefix)
{
    LevelTable table;
    for (int level = 0; level < kVipLevels; ++level)
        table[size_t(level)].image = prefix + std::to_string(vipGroup(level)) + ".png";
    return table;
}

const Sprite& pick(const FamilyTable& table, int vipLevel, int grade, bool own)
{
    // Each index is clamped first: level 15 reads row 10, and a negative grade reads column 0.
    return table[size_t(vipRow(vipLevel))][size_t(gradeColumn(grade))][size_t(variant(own))];
}

} // namespace FishSeatArt
