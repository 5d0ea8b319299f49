/*
 * Joins files of text records and checks that good ones come through unchanged, while a bad one is
 * refused with its file and line. The end of a record's key names the conversions that both its
 * texts must make.
 */
#include "package/TextTable.h"
#include "recipe/Value.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace painter;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TextTable, JoinsGoodRecordsUnchangedAndDropsComments)
{
    // Plain has no such ending, so its lone % is allowed; in Two_D_S, %d and %02d both count as D.
    const std::string first = "Plain,五折,50% off\\C today\nTwo_D_S,%d%s,%02d and %s\nWide_LF,%lld%.1f%%,%ld %.2f%%\n";
    const std::string second = "Rich_SD,{\"t\":\"%s\"\\C\"s\":%d},{\\Qt\\Q:\\Q%s %d\\Q}\nEmpty,,";
    const TempFolder folder;
    // The second text lacks a closing line feed, which the join adds.
    EXPECT_EQ(joinTexts({folder.write("a.csv", "# comment\n\n" + first), folder.write("b.csv", second)}),
              first + second + "\n");
}

TEST(TextTable, BadRecordsNameTheirFileAndLine)
{
    const struct {
        const char* record;
        const char* complaint;
    } cases[] = {{"Taken,a,b", "already at"},          {"Short,a", "expected key"},
                 {"Comma,a,b, c", "expected key"},     {"Return,a,b\r", "line feed"},
                 {"NoSuffix,a,%d", "converts 'D'"},    {"Order_SD,%d %s,%s %d", "converts 'DS'"},
                 {"Narrow_L,%lld,%d", "converts 'D'"}, {"Unused_S,%s,none", "converts ''"},
                 {"Stray_D,%d,%d% more", "%%"},        {"Rich_S,{\"t\":\"%s\"},{\"t\":\"%s\"", "not JSON"}};
    const TempFolder folder;
    for (const auto& c : cases) {
        const std::vector<std::filesystem::path> files = {folder.write("a.csv", "Taken,a,b"),
                                                          folder.write("b.csv", std::string("\n") + c.record + "\n")};
        EXPECT_THAT([&] { joinTexts(files); },
                    ThrowsMessage<RecipeError>(AllOf(HasSubstr("b.csv:2: "), HasSubstr(c.complaint))))
            << c.record;
    }
}
