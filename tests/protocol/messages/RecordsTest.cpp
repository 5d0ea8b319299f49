/*
 * Checks records at the edges of their fixed-size fields: which item slots count as filled, how
 * text fits a byte array, and how the experience need grows with the level.
 */
#include "Protocol/Records.h"
#include "Protocol/GameLib.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

template <class Record, size_t Size>
std::vector<int> idsTakenFrom(ItemPair (Record::*slots)[Size])
{
    // A zero second value and a zero id, each with a filled pair after it, show whether a record
    // stops at a zero or skips it.
    const ItemPair pairs[] = {{1, 10}, {2, 0}, {0, 30}, {4, 40}};
    Record record;
    std::ranges::copy(pairs, record.*slots);

    std::vector<int> ids;
    for (const ItemPair& pair : record.items())
        ids.push_back(pair.itemId);
    return ids;
}

} // namespace

TEST(Records, EachHasItsOwnRuleForEmptySlots)
{
    EXPECT_THAT(idsTakenFrom(&ItemInfo::contents), ElementsAre(1, 2));
    EXPECT_THAT(idsTakenFrom(&CrateClientInfo::rewards), ElementsAre(1, 2));
    EXPECT_THAT(idsTakenFrom(&SignInClientInfo::rewards), ElementsAre(1, 2));
    EXPECT_THAT(idsTakenFrom(&MailDetailInfo::attachments), ElementsAre(1));
    EXPECT_THAT(idsTakenFrom(&VIPClientInfo::rewards), ElementsAre(1, 4));
    EXPECT_THAT(idsTakenFrom(&LevelUpClientInfo::rewards), ElementsAre(1, 2, 4));
    // Goes by the second value alone: {2, 0} is skipped, yet {0, 30} yields its id of 0.
    EXPECT_THAT(idsTakenFrom(&StoreItem::contents), ElementsAre(1, 0, 4));
}

TEST(FixedText, AFullFieldDoesNotRunIntoTheNext)
{
    PlayerSimpleInfo card;
    // Leaves no zero byte in the field, so str() has to stop at its 65 bytes.
    std::ranges::fill(card.nickname.bytes, 'n');
    card.showLocation = 1;
    EXPECT_EQ(card.nickname.str(), std::string(65, 'n'));
}

TEST(FixedText, KeepsWholeCharactersAndNothingOfTheTextBefore)
{
    // Six bytes hold five of text and a zero. 鱼 takes three, so "abc鱼" would be split at five and
    // keeps just "abc".
    const struct {
        std::string given, kept;
    } cases[] = {{"", ""}, {"abcde", "abcde"}, {"abcdef", "abcde"}, {"ab鱼c", "ab鱼"}, {"abc鱼", "abc"}};
    for (const auto& c : cases) {
        FixedText<6> field{{'s', 'e', 'c', 'r', 'e', 't'}};
        field = c.given;
        EXPECT_EQ(std::string(field.bytes, 6), c.kept + std::string(6 - c.kept.size(), '\0'));
    }
}

TEST(LevelExperience, FollowsTheTableAndThenAStraightLine)
{
    // From level 30 each level adds 50'400'000: level 40 needs 126'000'000 + 10 * 50'400'000 =
    // 630'000'000. Level 100 no longer fits a signed 32-bit integer.
    const struct {
        int level;
        int64_t need;
    } cases[] = {{-1, 1},
                 {0, 1},
                 {1, 200},
                 {11, 18'000},
                 {22, 15'600'000},
                 {30, 126'000'000},
                 {31, 176'400'000},
                 {40, 630'000'000},
                 {100, 3'654'000'000}};
    for (const auto& c : cases)
        EXPECT_EQ(getExpNeedForLevel(c.level), c.need) << c.level;
}
