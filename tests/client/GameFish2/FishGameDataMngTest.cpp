/*
 * Drives the fish room's data object without a scene: seating, bet selection, booking of shots and
 * the robots' places. The tests share the one object that FishGameDataMng::Get returns, and enter
 * sets it up afresh with a room whose bets and unlock levels follow simple formulas, so expected
 * values can be worked out from an index. Scores are checked in two parts, the score the server
 * knows and a variation for shots and wins not yet settled; the shown score is their sum.
 */
#include "GameFish2/FishGameDataMng.h"
#include "Config/RemoteConfig.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "shared/android/Random.h"
#include "support/ClientFixture.h"

#include <set>

namespace {

class FishRoomTest : public ClientFixture {
protected:
    /// A room of `betCount` bets 10, 20, 30, ... of which `unlocked` are open.
    FishGameDataMng& enter(int betCount, int unlocked)
    {
        mHub.games().initGame();
        CFishRoom room;
        for (int i = 0; i < betCount; ++i) {
            room.bets.push_back(10 * (i + 1));
            room.unlockLevels.push_back(5 * i);
        }
        room.unlockedCount = unlocked;
        mHub.games().getFishGame()->rooms = {CFishRoom{}, room};
        mData.init(1);
        return mData;
    }

    /// A robot in the player cache.
    std::shared_ptr<CPlayerDetailInfo> robot(uint32_t uid, int vipLevel = 0, int64_t score = 1000)
    {
        auto player = mHub.players().getPlayerOrNew(uid);
        player->vipLevel = vipLevel;
        player->score = score;
        return player;
    }

    FishGameDataMng& mData = *FishGameDataMng::Get();
};

TEST_F(FishRoomTest, EnteringSeatsThePlayerAtTheBottomWithTheFirstBet)
{
    // A variation left over from earlier play must not survive entering, or the shown score would
    // start 50 too low.
    mSelf.setScoreVar(-50);
    enter(10, 4);
    EXPECT_EQ(mData.getSceneIdx(), 1);
    EXPECT_THAT(mData.getMyCanIdx(), testing::AnyOf(0, 1));
    EXPECT_EQ(mData.getOtherUID(mData.getMyCanIdx()), kSelfUid);
    EXPECT_EQ(mData.getUserCount(), 1);
    EXPECT_EQ(mData.getSelf().bet, 10);
    EXPECT_EQ(mData.getSelf().bulletCount, 20);
    EXPECT_FLOAT_EQ(mData.getSelf().bulletSpeed, 1500);
    EXPECT_EQ(mSelf.scoreVar, 0);
    for (int seat = 0; seat < FishGameDataMng::kSeatCount; ++seat)
        EXPECT_EQ(mData.getOtherUID(seat) != 0, seat == mData.getMyCanIdx());
}

TEST_F(FishRoomTest, ARoomWithoutBetsGetsOneOfOne)
{
    enter(0, 0);
    EXPECT_EQ(mData.getBetIndexLimit(), 1);
    EXPECT_EQ(mData.getSelf().bet, 1);
    EXPECT_EQ(mData.getSelf().betLevel, 0);
}

TEST_F(FishRoomTest, ARoomThatIsNotInTheListIsAnEmptyOne)
{
    mHub.games().initGame();
    mData.init(7);
    EXPECT_EQ(mData.getSelf().bet, 1);
}

TEST_F(FishRoomTest, BetStepsReachTheFirstLockedBetAndComeBack)
{
    enter(10, 4);
    const struct {
        int unlocked, from;
        bool next;
        // The highest index in reach is the first locked one, or the last bet when all are open.
        // With 4 unlocked, stepping on goes 3, 4, 0 and stepping back from 0 gives 4; with all 10
        // unlocked, back from 0 gives 9. From index 5, past that limit, a step back lands on 4.
        // With none unlocked only index 0 is in reach.
        int to;
    } cases[] = {{4, 2, true, 3},   {4, 3, true, 4},  {4, 4, true, 0}, {4, 0, false, 4}, {4, 5, false, 4},
                 {10, 0, false, 9}, {10, 9, true, 0}, {0, 0, true, 0}, {0, 0, false, 0}};
    for (const auto& c : cases) {
        mData.getRoomInfo()->unlockedCount = c.unlocked;
        mData.useBetIndex(c.from);
        c.next ? mData.useNextBet() : mData.usePrevBet();
        EXPECT_EQ(mData.getSelf().betIndex, c.to) << c.unlocked << " " << c.from << " " << c.next;
        EXPECT_EQ(mData.getSelf().bet, 10 * (c.to + 1));
    }
    mData.getRoomInfo()->unlockedCount = 4;
    // Four unlocked bets are indices 0 to 3, so index 4 can be selected but isn't open.
    mData.useBetIndex(4);
    EXPECT_FALSE(mData.isMyBetUnlocked());
    mData.useBetIndex(10);
    EXPECT_EQ(mData.getSelf().betIndex, 4) << "an index past the list changes nothing";
}

TEST_F(FishRoomTest, OneBetStaysWhereItIs)
{
    enter(1, 1);
    mData.useNextBet();
    EXPECT_EQ(mData.getSelf().betIndex, 0);
    mData.usePrevBet();
    EXPECT_EQ(mData.getSelf().betIndex, 0);
}

TEST_F(FishRoomTest, TheGradeIsTheThirdOfTheListRoundedUp)
{
    const struct {
        int count;
        std::vector<int> grades;
    } cases[] = {{10, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}}, {3, {0, 1, 2}}, {5, {0, 0, 1, 1, 2}}, {1, {0}}};
    for (const auto& c : cases) {
        enter(c.count, c.count);
        for (int index = 0; index < c.count; ++index) {
            mData.useBetIndex(index);
            EXPECT_EQ(mData.getSelf().betLevel, c.grades[size_t(index)]) << c.count << " bets, index " << index;
        }
    }
}

TEST_F(FishRoomTest, ShotsLowerTheShownScoreUntilTheServerSettlesThem)
{
    enter(10, 10);
    // Three shots at the first bet of 10 use up exactly this score, so the fourth has nothing left
    // to pay with.
    mSelf.score = 30;
    EXPECT_TRUE(mData.doShootMine());
    EXPECT_TRUE(mData.doShootMine());
    EXPECT_EQ(mSelf.getScoreShow(), 10);
    EXPECT_TRUE(mData.doShootMine()) << "a score equal to the bet may shoot";
    EXPECT_FALSE(mData.doShootMine());
    EXPECT_EQ(mData.getPendingBet(), 30);

    // Settling moves one bet from the variation into the score: 30 - 10 + 50 = 70, while the
    // variation goes from -30 to -20 for the two shots still open. Leaving drops those two, so the
    // shown score returns to 70.
    mData.onHitSent(7, 10);
    EXPECT_TRUE(mData.onSyncResult(7, 50));
    EXPECT_EQ(mSelf.score, 70);
    EXPECT_EQ(mSelf.scoreVar, -20);
    mData.leave();
    EXPECT_EQ(mSelf.getScoreShow(), 70);
    EXPECT_EQ(mData.getPendingBet(), 0);
}

TEST_F(FishRoomTest, NoShotIsBookedOnAPoorConnection)
{
    enter(10, 10);
    mSelf.score = 1000;
    mHub.poorNet = true;
    EXPECT_FALSE(mData.doShootMine());
    robot(77);
    const int seat = mData.userJoin(77);
    EXPECT_FALSE(mData.doShootOther(seat));
    EXPECT_EQ(mSelf.getScoreShow(), 1000);
}

TEST_F(FishRoomTest, FastShootingNeedsAVipLevelAboveFour)
{
    enter(10, 10);
    const struct {
        int vip;
        bool on;
        int bullets;
        float interval, speed;
    } cases[] = {{4, true, 20, 0.2f, 1500}, {5, false, 20, 0.2f, 1500}, {5, true, 30, 0.2f / 1.5f, 2250}};
    for (const auto& c : cases) {
        mSelf.vipLevel = c.vip;
        mData.setFastShoot(c.on);
        EXPECT_EQ(mData.getSelf().bulletCount, c.bullets) << c.vip << c.on;
        EXPECT_FLOAT_EQ(mData.getSelf().shootInterval, c.interval);
        EXPECT_FLOAT_EQ(mData.getSelf().bulletSpeed, c.speed);
    }
}

TEST_F(FishRoomTest, RobotsTakeFreeSeatsUntilTheRoomIsFull)
{
    enter(10, 10);
    for (uint32_t uid : {71u, 72u, 73u, 74u})
        robot(uid);
    // Starting with the player's own seat makes insert fail for a robot put there, as well as for
    // two robots in one seat.
    std::set<int> seats{mData.getMyCanIdx()};
    for (uint32_t uid : {71u, 72u, 73u}) {
        const int seat = mData.userJoin(uid);
        EXPECT_TRUE(seats.insert(seat).second) << "seat " << seat << " was taken";
        EXPECT_EQ(mData.getOtherUID(seat), uid);
    }
    EXPECT_EQ(mData.getUserCount(), 4);
    EXPECT_EQ(mData.userJoin(74), -1);
    EXPECT_EQ(mData.userJoin(999), -1) << "a player whom the cache does not know";
    EXPECT_EQ(mData.getUserCount(), 4);

    const int seat72 = [&] {
        for (int seat = 0; seat < FishGameDataMng::kSeatCount; ++seat)
            if (mData.getOtherUID(seat) == 72)
                return seat;
        return -1;
    }();
    mData.userLeave(72);
    EXPECT_EQ(mData.getOtherUID(seat72), 0u);
    EXPECT_EQ(mData.getUserCount(), 3);
    // The seat may depend on the random draw, so several seeds are tried. The robot leaves after
    // each try to free the seat for the next.
    for (int draw = 0; draw < 8; ++draw) {
        Zorv::GetRandom()->seed(uint32_t(draw));
        EXPECT_EQ(mData.userJoin(74), seat72) << "the one free seat";
        mData.userLeave(74);
    }
}

TEST_F(FishRoomTest, ARobotPaysForItsShotsAndCollectsItsWins)
{
    enter(1, 1);
    // A score of 15 pays for one bet of 10. The win then lifts the remaining 5 to 105, all of it
    // in the variation, so the cached player is back at 15 after leaving.
    robot(71, 0, 15);
    const int seat = mData.userJoin(71);
    EXPECT_TRUE(mData.doShootOther(seat));
    EXPECT_FALSE(mData.doShootOther(seat)) << "5 left for a bet of 10";
    mData.onOtherWin(seat, 100);
    EXPECT_EQ(mData.getUser(seat).player->getScoreShow(), 105);
    mData.userLeave(71);
    EXPECT_EQ(mHub.players().getPlayer(71)->getScoreShow(), 15) << "leaving forgets the variation";
    // The seat is empty by now, and a shot from an empty seat is refused.
    EXPECT_FALSE(mData.doShootOther(seat));
}

TEST_F(FishRoomTest, ARobotsBetFallsToWhatItsLevelAllows)
{
    enter(10, 10);
    auto player = robot(71);
    const int seat = mData.userJoin(71);
    FishGameUser& user = mData.getUser(seat);
    const struct {
        int level, from, to;
        bool changed;
    } cases[] = {{12, 6, 2, true}, {45, 9, 9, false}, {0, 3, 0, true}, {0, 0, 0, false}, {50, 12, 0, true}};
    for (const auto& c : cases) {
        player->level = c.level;
        user.betIndex = c.from;
        EXPECT_EQ(mData.checkUserUnlockedBet(seat), c.changed) << c.level << " " << c.from;
        EXPECT_EQ(user.betIndex, c.to);
    }
    // The robot is still seated, but without its cache entry there is no level to judge by, and
    // the call reports no change.
    mHub.players().removePlayer(71);
    EXPECT_FALSE(mData.checkUserUnlockedBet(seat));
}

TEST_F(FishRoomTest, NoRobotsStaysSetOnceTheHallSaysSo)
{
    RemoteConfig::Get()->z_fish_no_robot = true;
    enter(3, 3);
    EXPECT_TRUE(FishGameDataMng::NoOther);
    // Switching the setting off and entering again must not bring robots back: the static flag is
    // set by the setting but isn't cleared by it.
    RemoteConfig::Get()->z_fish_no_robot = false;
    enter(3, 3);
    EXPECT_TRUE(FishGameDataMng::NoOther);
}

} // namespace
