#include "Menu/AchieveListItem.h"

#include <gtest/gtest.h>

TEST(AchievementDescription, OnlyItsOneTargetIsFilledInAndTheRestStaysAsWritten)
{
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"Play %d rounds", "Play 25 rounds"},
        {"%d", "25"},
        {"Win 100% of %d games", "Win 100% of 25 games"},
        {"Reach %s and %n with %d and %d", "Reach %s and %n with 25 and %d"},
        {"No target here", "No target here"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeTarget(c.pattern, 25), c.text) << c.pattern;
}
