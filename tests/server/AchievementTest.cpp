/*
 * Drives achievements through a running server and test clients, then reads a small achievement
 * document directly. Experience, stakes, a new friend and a sign-in raise the progress, and a
 * reached target adds a star, pays points and sends a notice. Clients ask for the progress by
 * player id, so one player can look at another. Some tests change the hall from inside through
 * withHall, where playing real rounds would take too long or depend on chance.
 */
#include "ServerTest.h"

#include "Protocol/AchievementMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/GameLib.h"
#include "Protocol/PlayerMessages.h"
#include "server/games/Room.h"
#include "server/hall/Achievements.h"

using namespace testing;
using AchievementPlay = ServerTest;
using server::Achievements;

namespace {

// The pointer leads into the given answer, so it is good only as long as that answer lives. An
// achievement without an entry gives null, which the tests check before they read from it.
const AchieveProgress* progressOf(const res_get_achievement_info& info, int group, int id)
{
    const auto found = std::ranges::find_if(info.achievements, [&](const AchieveProgress& entry) {
        return entry.groupId == group && entry.achievementId == id;
    });
    return found == info.achievements.end() ? nullptr : &*found;
}

} // namespace

TEST_F(AchievementPlay, AStarReachedPaysItsRewardAndIsAnnouncedOnce)
{
    TestClient& ann = tourist("ann");
    EXPECT_THAT((ann.ask<req_get_achievement_info, res_get_achievement_info>(ann.id).achievements), IsEmpty());
    // Throws away what logging in and asking has queued, so that the notices counted below come
    // from the grant alone.
    ann.forgetPending();

    // Level 30 passes the first two of the climber's targets, 10 and 25.
    int64_t toLevel30 = 0;
    for (int level = 1; level < 30; ++level)
        toLevel30 += getExpNeedForLevel(level);
    grant(ann, {kItemExp, toLevel30});
    // A single grant that passes two targets sends a notice for each of them, in the order of the
    // targets.
    const std::vector<ntf_top> notices = ann.takeAll<ntf_top>();
    ASSERT_THAT(notices, SizeIs(2));
    EXPECT_EQ(notices[0].kind, ntf_top::kNewAchievement);
    EXPECT_THAT(notices[0].arguments, ElementsAre("0", "1", "Climber I"));
    EXPECT_THAT(notices[1].arguments, ElementsAre("0", "1", "Climber II"));

    const auto info = ann.ask<req_get_achievement_info, res_get_achievement_info>(ann.id);
    // Each star pays its points: 10 and 20.
    EXPECT_EQ(info.points, 30u);
    const AchieveProgress* climber = progressOf(info, Achievements::kHallGroup, Achievements::kLevelReached);
    ASSERT_NE(climber, nullptr);
    EXPECT_EQ(climber->stars, 2);
    EXPECT_GE(climber->progress, 25u);
    const auto card = ann.ask<req_get_player_detail_info, res_get_player_detail_info>(ann.id);
    EXPECT_EQ(card.player.achievementPoints, 30);

    // Nothing is announced twice, and a restart keeps the progress.
    grant(ann, {kItemExp, 1});
    EXPECT_THAT(ann.takeAll<ntf_top>(), IsEmpty());
    // The client from before the restart is not used again. Logging in under the same name has to
    // find the same player with the stored stars.
    restart();
    TestClient& again = tourist("ann");
    EXPECT_EQ((progressOf(again.ask<req_get_achievement_info, res_get_achievement_info>(again.id),
                          Achievements::kHallGroup, Achievements::kLevelReached)
                   ->stars),
              2);
}

TEST_F(AchievementPlay, PlayingAGameCountsInItsGroupAndAnotherPlayerSeesIt)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    mServer.withHall([&](server::Hall& hall) {
        server::Player& player = *hall.findOnline(ann.id);
        // Set by hand, without entering a room, since the stake is counted for the game that the
        // player is in.
        player.game = kGameCars;
        for (int round = 0; round < 12; ++round)
            server::grantExpForStake(player, 100);
    });
    const auto info = bob.ask<req_get_achievement_info, res_get_achievement_info>(ann.id);
    // A game's group is its number plus one, which keeps it apart from the hall's own group. Each
    // of the 12 calls counts as one game and adds 100 to the stake: enough for the first star for
    // playing, but not for the one for staking.
    const AchieveProgress* played = progressOf(info, kGameCars + 1, Achievements::kTimesPlayed);
    const AchieveProgress* staked = progressOf(info, kGameCars + 1, Achievements::kCoinsStaked);
    ASSERT_NE(played, nullptr);
    ASSERT_NE(staked, nullptr);
    EXPECT_EQ(played->progress, 12u);
    EXPECT_EQ(played->stars, 1);
    EXPECT_EQ(staked->progress, 1'200u);
    EXPECT_EQ(staked->stars, 0);
    // A game that was not played has no entry at all, not one with zero progress.
    EXPECT_EQ(progressOf(info, kGameFishing + 1, Achievements::kTimesPlayed), nullptr);
}

TEST_F(AchievementPlay, TheHallCountsFriendsMadeAndDaysSignedIn)
{
    TestClient& ann = tourist("ann");
    ann.enterRoom(kGameCars);
    uint32_t robot = 0;
    // A robot saves a second client. It exists only in a room, so ann has to enter one first, and
    // at(0) throws if the room has none.
    mServer.withHall([&](server::Hall& hall) { robot = hall.findOnline(ann.id)->room()->robots().at(0).id; });
    EXPECT_EQ((ann.ask<req_add_friend, res_add_friend>(robot).result), 0);
    EXPECT_EQ((ann.ask<req_sign_in, res_sign_in>().result), 0);

    const auto info = ann.ask<req_get_achievement_info, res_get_achievement_info>(ann.id);
    const AchieveProgress* friends = progressOf(info, Achievements::kHallGroup, Achievements::kFriendsMade);
    const AchieveProgress* days = progressOf(info, Achievements::kHallGroup, Achievements::kDaysSignedIn);
    ASSERT_NE(friends, nullptr);
    ASSERT_NE(days, nullptr);
    // One friend already reaches the first target, while one day signed in counts as progress but
    // earns no star yet.
    EXPECT_EQ(friends->progress, 1u);
    EXPECT_EQ(friends->stars, 1);
    EXPECT_EQ(days->progress, 1u);
    EXPECT_EQ(days->stars, 0);
}

TEST(AchievementBook, ProgressStopsAtTheLastTargetAndWhatDoesNotReadIsLeftOut)
{
    // Each fault sits beside good entries, so the test shows how much is dropped with it: a single
    // level, an achievement, a group, or an element that is no group.
    const Achievements book = Achievements::fromDocument(R"([
        {"id": 3, "achieves": [{"id": 1, "levels": [{"value": 5, "name": "A"}, {"value": 9, "name": "B"}]},
                               {"id": 4, "levels": [{"value": 5, "name": {"en": "Climber I", "zh": "攀登者 I"}},
                                                    {"value": 9, "name": {"en": "Half a name"}}]},
                               {"id": 300, "levels": [{"value": 5, "name": "Too far"}]},
                               {"id": 2, "levels": [{"value": "five", "name": "No number"}]}]},
        {"id": 500, "achieves": [{"id": 1, "levels": [{"value": 5, "name": "No group"}]}]},
        "not a group"])");
    ASSERT_NE(book.find(3, 1), nullptr);
    EXPECT_THAT(*book.find(3, 1), SizeIs(2));
    EXPECT_EQ(book.find(3, 1)->front().name(server::Edition::Domestic), "A");
    // A name is told each edition in its language, and one that is not a text ends the achievement's levels.
    ASSERT_THAT(*book.find(3, 4), SizeIs(1));
    // Only the first level of achievement 4 is left, because the name of the second lacks one of
    // the two languages.
    EXPECT_EQ(book.find(3, 4)->front().name(server::Edition::Overseas), "Climber I");
    EXPECT_EQ(book.find(3, 4)->front().name(server::Edition::Domestic), "攀登者 I");
    EXPECT_EQ(book.find(3, 300), nullptr);
    // Its only level has a text where the number belongs, so the achievement is not found at all.
    EXPECT_EQ(book.find(3, 2), nullptr);
    // 500 cut to one byte would be 244. The group has to be left out and must not turn up under
    // that number.
    EXPECT_EQ(book.find(500 - 256, 1), nullptr);
    // Text that is not JSON gives an empty book and does not throw.
    EXPECT_TRUE(Achievements::fromDocument("{not json").find(3, 1) == nullptr);
}
