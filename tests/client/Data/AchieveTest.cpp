/*
 * Builds achievement definitions as JSON, loads them into the shared AchieveConfig, and then
 * checks the player records that AchieveMng makes from server replies. The definitions must be
 * loaded before the replies, because a record is measured against them: they decide which groups
 * appear, where a value is cut and what total the fraction is taken from. Game access from
 * RemoteConfig is a second input, since it can make a group valid that its own definition leaves
 * closed. The fixture's clock is moved by hand to age a record.
 */
#include "Config/RemoteConfig.h"
#include "Data/AchieveConfig.h"
#include "Data/AchieveMng.h"
#include "Protocol/AchievementMessages.h"
#include "support/ClientFixture.h"

using namespace testing;

namespace {

/// A group with achievement 1, whose levels have these targets.
std::string group(int id, const std::string& open, const std::vector<int>& targets)
{
    // Only the first of the three items is complete up to the fault: the second has no num, so the
    // third, though well formed, must not be read either. The open argument goes into the text
    // unquoted, which lets a test pass something that is not a boolean.
    std::string levels;
    for (const int target : targets) {
        levels += levels.empty() ? "" : ",";
        levels += R"({"level":1,"name":"n","desc":"d","items":[{"id":1,"num":5},{"id":2},{"id":3,"num":1}],"value":)" +
                  std::to_string(target) + "}";
    }
    return R"({"catalog":"c","id":)" + std::to_string(id) + R"(,"open":)" + open +
           R"(,"achieves":[{"id":1,"levels":[)" + levels + "]}]}";
}

class Achievements : public ClientFixture {
protected:
    // Needs at least one group, because the opening bracket is added together with the first one.
    // An empty list is therefore loaded as a literal "[]" instead.
    bool load(const std::vector<std::string>& groups)
    {
        std::string text;
        for (const std::string& group : groups)
            text += (text.empty() ? "[" : ",") + group;
        return mConfig.load(text + "]");
    }

    AchieveConfig& mConfig = *AchieveConfig::Get();
    AchieveMng& mProgress = mHub.achievements();
};

} // namespace

TEST_F(Achievements, DefinitionsAreReadUpToTheFirstFault)
{
    RemoteConfig::Get()->setGameAccess({0, 3});
    // Group 3 has a number where open needs a boolean. Reading stops there, so the sound group 4
    // is lost too, yet the load still succeeds with the two groups before it.
    ASSERT_TRUE(
        load({group(1, "false", {1, 2, 30, 99}), group(2, "false", {8}), group(3, "1", {}), group(4, "true", {})}));
    // Neither text that fails to parse nor a document that is not an array disturbs the groups
    // already held, although the latter reports success.
    EXPECT_FALSE(mConfig.load(""));
    EXPECT_FALSE(mConfig.load("[{"));
    EXPECT_TRUE(mConfig.load("{}"));

    ASSERT_THAT(mConfig.groups(), ElementsAre(Key(1), Key(2)));
    // Both groups are closed by their own definition. Group 1 is valid because of entry 0 in the
    // game access, while group 2 matches neither entry.
    EXPECT_TRUE(mConfig.isValid(1));
    EXPECT_FALSE(mConfig.isValid(2));
    // The total is the third target, so the fourth level with its 99 does not count.
    EXPECT_EQ(mConfig.groups().at(1).total, 30);
    EXPECT_THAT(mConfig.groups().at(1).achieves.at(1).levels[2].items, ElementsAre(CItemPair{1, 5}));

    // A value is cut to the last target that counts: 50 becomes 30 in group 1 and 8 in group 2. An
    // achievement without a definition, such as 7, leaves the value as it was.
    EXPECT_EQ(mConfig.cutValue(1, 1, 50), 30u);
    EXPECT_EQ(mConfig.cutValue(2, 1, 50), 8u);
    EXPECT_EQ(mConfig.cutValue(1, 7, 50), 50u);
}

TEST_F(Achievements, ADocumentReadAgainTakesThePlaceOfTheOneBefore)
{
    RemoteConfig::Get()->setGameAccess({0});
    ASSERT_TRUE(load({group(1, "false", {1}), group(2, "false", {4})}));
    EXPECT_TRUE(mConfig.isValid(1));

    // The access list is emptied together with the new document, so nothing is left that could
    // keep group 1 valid.
    RemoteConfig::Get()->setGameAccess({});
    ASSERT_TRUE(load({group(2, "true", {7})}));
    EXPECT_THAT(mConfig.groups(), ElementsAre(Key(2)));
    EXPECT_FALSE(mConfig.isValid(1)) << "neither listed nor a game's any more";
    EXPECT_EQ(mConfig.cutValue(2, 1, 50), 7u);

    ASSERT_TRUE(mConfig.load("[]"));
    EXPECT_THAT(mConfig.groups(), IsEmpty());
}

TEST_F(Achievements, ARecordHasTheOpenGroupsWithTheMostCompleteNext)
{
    load({group(0, "true", {1, 2, 10}), group(1, "true", {1, 2, 10}), group(2, "true", {1, 2, 10}),
          group(3, "false", {1, 2, 10}), group(4, "true", {})});
    res_get_achievement_info reply;
    // Each entry is group, achievement, level and value. Group 3 is closed and group 9 undefined,
    // so both drop out. The 500 is over the last target and is cut to 10, while achievement 9 of
    // group 4 has no definition and keeps its 5.
    reply.achievements = {{1, 1, 1, 2}, {2, 1, 3, 500}, {3, 1, 3, 10}, {4, 9, 0, 5}, {9, 1, 0, 1}};
    mProgress.addNewPlayer(AchievePlayer::fromReply(42, reply));

    // Group 0 leads although nothing is done in it. The others follow by fraction: 10 of 10 gives
    // 1, 2 of 10 gives 0.2, and group 4 has no total to divide by and gets 0.
    EXPECT_THAT(mProgress.getPlayer(42)->groups, ElementsAre(FieldsAre(0, IsEmpty(), 0, 0), FieldsAre(2, _, 10, 1),
                                                             FieldsAre(1, _, 2, FloatEq(0.2f)), FieldsAre(4, _, 5, 0)));
    EXPECT_THAT(*mProgress.getEle(42, 2, 1), FieldsAre(1, 3, 10));
    EXPECT_FALSE(mProgress.getEle(42, 3, 1));

    // A record is still fresh at exactly 20 seconds and outdated at 21. Adding it again starts the
    // span anew.
    mClock.advanceSeconds(20);
    EXPECT_FALSE(mProgress.getPlayer(42)->needUpdate());
    mClock.advanceSeconds(1);
    EXPECT_TRUE(mProgress.getPlayer(42)->needUpdate());
    mProgress.addNewPlayer(AchievePlayer::fromReply(42, reply));
    EXPECT_FALSE(mProgress.getPlayer(42)->needUpdate());
}

TEST_F(Achievements, ANewOneIsMarkedOnceAndOutdatesTheOwnRecord)
{
    load({group(1, "true", {1}), group(2, "false", {1})});
    mProgress.addNewPlayer(AchievePlayer::fromReply(kSelfUid, {}));

    // Group 2 is closed, so its news is dropped and the own record stays fresh.
    mProgress.onNewAchieve(2, 1);
    EXPECT_FALSE(mProgress.hasNewAchieve(2));
    EXPECT_FALSE(mProgress.getPlayer(kSelfUid)->needUpdate());

    // The same news twice leaves one mark, so a single removal clears it.
    mProgress.onNewAchieve(1, 1);
    mProgress.onNewAchieve(1, 1);
    EXPECT_TRUE(mProgress.hasAnyNewAchieve());
    EXPECT_TRUE(mProgress.getPlayer(kSelfUid)->needUpdate());
    mProgress.removeNewAchieve(1, 1);
    EXPECT_FALSE(mProgress.getAchieveNew(1, 1));
    EXPECT_FALSE(mProgress.hasAnyNewAchieve());
}
