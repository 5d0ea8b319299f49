/*
 * Checks the identity number by its pattern and the real name by what the form goes on showing.
 */
#include "Menu/MenuRealName.h"
#include "support/SceneFixture.h"

using namespace testing;

using RealName = SceneFixture;

TEST_F(RealName, AnIdentityNumberNeedsSeventeenDigitsABirthYearOfTheCenturyAndADigitOrXLast)
{
    // The birth year may run from 1900 to 2000, so 1899 and 2001 fail. The length must be exactly
    // 18, and an X of either case counts in the last place alone.
    const struct {
        const char* id;
        bool valid;
    } cases[] = {{"11010519900101123X", true},
                 {"11010519900101123x", true},
                 {"110105190001011234", true},
                 {"110105200012311234", true},
                 {"110105189912311234", false},
                 {"110105200101011234", false},
                 {"11010519900101123", false},
                 {"1101051990010112345", false},
                 {"1101051990010112X4", false},
                 {"11010519900101123Y", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValidChineseID(c.id), c.valid) << c.id;
}

TEST_F(RealName, ANameTakesTwoToFourChineseCharactersAndARefusalKeepsTheOldOne)
{
    auto form = show(new MenuRealName({}));
    form->setName(true, "张小明");
    EXPECT_TRUE(showsText("张小明"));
    // One character, Latin letters and seven characters are all refused, and the earlier name
    // stays.
    for (const char* refused : {"张", "abc", "张小明张小明张", "abcdefghijklm"}) {
        form->setName(true, refused);
        EXPECT_FALSE(showsText(refused)) << refused;
    }
    form->setName(false, "李四");
    EXPECT_TRUE(showsText("张小明"));
    EXPECT_FALSE(showsText("李四"));
}
