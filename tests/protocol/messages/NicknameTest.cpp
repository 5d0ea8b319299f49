#include "Protocol/Nickname.h"

#include <gtest/gtest.h>

TEST(Nickname, IsAsWideAsItsCharactersAsAReaderSeesThem)
{
    const struct {
        const char* name;
        int width;
    } cases[] = {
        {"Mia", 3},
        {"\u5f20\u4f1f", 4},
        {"\u0080", 1}, // the last code point that takes the room of one
        {"\u0081", 2},
        {"Mia\U0001f468\u200d\U0001f469\u200d\U0001f467", 5}, // a family of three joined
        {"\u00c9", 2},
        {"E\u0301", 2},              // the same, with its accent apart
        {"\U0001f44d\U0001f3fd", 2}, // a skin tone
        {"\U0001f1e8\U0001f1f3", 2}, // a flag
        {"\U0001f1e8\U0001f1f3\U0001f1eb\U0001f1f7", 4},
        {"\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", 2}, // a flag of tags
        {"1\ufe0f\u20e3", 2},                                                          // a keycap
        {"\u2764\ufe0f", 2},
        {"\xff", 2}, // read as a replacement character
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nickname::width(c.name), c.width) << c.name;
}
