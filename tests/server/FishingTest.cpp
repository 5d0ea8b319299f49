/*
 * Plays the fishing room through single hits, each of which names a fish, its kind, the bet and
 * whatever a special fish caught along with it. The server answers with the win, and the tests
 * keep their own sum of wins less bets to compare with the score. Forced catches take chance out
 * where an exact win matters, and a restart shows what was saved.
 */
#include "ServerTest.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/GameLib.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/FishPlaying.h"

using namespace testing;
using Ids = std::vector<uint32_t>;

class Fishing : public ServerTest {
protected:
    // mClient is declared further down but is initialised before this body runs, so the client is
    // already logged in here.
    Fishing() { mClient.enterRoom(kGameFishing); }

    res_fishing2_bet_info hit(uint32_t fishId, uint32_t kind, uint32_t bet, int64_t linkedWin = 0, Ids linked = {})
    {
        const auto reply =
            mClient.ask<req_fishing2_bet_info, res_fishing2_bet_info>(fishId, kind, bet, linkedWin, linked);
        EXPECT_EQ(reply.fishId, fishId);
        EXPECT_EQ(reply.bet, bet);
        return reply;
    }

    TestClient& mClient = tourist();
};

TEST_F(Fishing, TheBalanceIsWhatTheAnswersAddUpTo)
{
    int64_t won = 0;
    constexpr int kHits = 300;
    // Three hits go to each of the fish 0 to 99 while the kind runs through 0 to 9, so hit 7 is
    // fish 2 of kind 7. The bets come to 300 times 20, or 6,000.
    for (uint32_t i = 0; i < kHits; ++i)
        won += hit(i / 3, i % 10, 20).win;

    EXPECT_GT(won, 0);
    // No score comes with the answers: only the experience, the levels, and the shots' achievement with its points.
    EXPECT_THAT(mClient.pendingIds(), Each(AnyOf(ntf_attr_changed::kId, ntf_level_up::kId, ntf_top::kId)));
    EXPECT_THAT(mClient.takeAll<ntf_level_up>(), Not(IsEmpty()));
    restart();
    EXPECT_EQ(tourist().score(), kStartingScore + won - kHits * 20);
}

TEST_F(Fishing, AFishPaysOnceAStay)
{
    mServer.controls().forcedCatches.assign(3, true);
    EXPECT_EQ(hit(1, Fish2::kFullScreenBomb, 10, 70, {2, 3}).win, 70);
    EXPECT_EQ(hit(1, Fish2::kFullScreenBomb, 10, 70, {2, 3}).win, 0);
    EXPECT_EQ(hit(2, 0, 10).win, 0);
    // Three bets of 10 and one win of 70 make 40. The repeated bomb and fish 2, already paid as
    // part of the bomb's win, cost their bets and pay nothing.
    EXPECT_EQ(mClient.score(), kStartingScore + 40);

    mClient.ask<req_leave_casino, res_leave_casino>();
    mClient.enterRoom(kGameFishing);
    // Leaving and coming back starts a new stay, in which fish 2 pays again: 20 for a bet of 10.
    EXPECT_EQ(hit(2, 0, 10).win, 20);
}

TEST_F(Fishing, AHitThatCannotBeIsAnsweredAndUndone)
{
    mServer.controls().forcedCatches.assign(20, true);
    // An undone hit still gets a reply, with no win, and a score notice that puts the client's own
    // count right.
    const auto expectUndone = [&](const res_fishing2_bet_info& reply, int64_t score) {
        EXPECT_EQ(reply.win, 0);
        EXPECT_EQ(mClient.take<ntf_player_score_changed>().score, score);
    };
    // Covers bets that the room doesn't take, kinds out of range, linked fish on an ordinary kind,
    // a linked win without fish, and linked wins that are negative or huge.
    const struct {
        uint32_t kind;
        uint32_t bet;
        int64_t linkedWin;
        Ids linked;
    } cases[] = {
        {0, 0},           {0, 15},          {0, 100},         {0, UINT32_MAX},    {28, 10},
        {UINT32_MAX, 10}, {0, 10, 20, {9}}, {24, 10, 20, {}}, {24, 10, -20, {9}}, {24, 10, INT64_MAX, {9}},
    };
    for (const auto& c : cases)
        expectUndone(hit(1, c.kind, c.bet, c.linkedWin, c.linked), kStartingScore);

    // Leaves a score of 9, one short of the lowest bet used here, so an otherwise valid hit must
    // be undone.
    grant(mClient, {kItemScore, 9 - kStartingScore});
    mClient.forgetPending();
    expectUndone(hit(1, 0, 10), 9);
}

TEST_F(Fishing, TheNextBetUnlocksAtItsLevelForGood)
{
    const auto unlock = [&] { return mClient.ask<req_fishing_unlock_bet, res_fishing_unlock_bet>(); };
    const FishingCasinoInfo room = mClient.ask<req_fishing_list, res_fishing_list>().rooms.at(0);
    EXPECT_NE(unlock().result, kResultOk);

    grant(mClient, {kItemExp, getExpNeedForLevel(1)});
    EXPECT_EQ(unlock().unlockedCount, room.unlockedCount + 1);
    EXPECT_NE(unlock().result, kResultOk);
    // The room was fetched before the unlock, so its old count is the index of the step just
    // opened: with 3 unlocked, index 3 is the fourth.
    EXPECT_EQ(mClient.take<ntf_player_score_changed>().score,
              kStartingScore + room.rewards[room.unlockedCount].reward.count);

    mServer.controls().forcedCatches.push_back(true);
    EXPECT_GT(hit(1, 0, room.chips[room.unlockedCount]).win, 0);
    restart();
    EXPECT_EQ((tourist().ask<req_fishing_list, res_fishing_list>().rooms.at(0).unlockedCount), room.unlockedCount + 1);
}

TEST_F(Fishing, RobotsAreFreshAndFitTheRoom)
{
    const CasinoBaseInfo door = mClient.ask<req_fishing_list, res_fishing_list>().rooms.at(0).base;
    // Starts with the player's own id, so a robot that took it would fail like a repeated one.
    std::set<uint32_t> ids = {mClient.id};
    for (int i = 0; i < 20; ++i) {
        const PlayerSimpleInfo robot = mClient.ask<req_fishing_add_robot, res_fishing_add_robot>().robot.card;
        const uint32_t id = robot.playerId;
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_EQ(id / 10'000'000, mClient.id / 10'000'000);
        EXPECT_THAT(+robot.score, AllOf(Ge(+door.minScore), Lt(+door.maxScore)));
        EXPECT_EQ((mClient.ask<req_get_player_detail_info, res_get_player_detail_info>(id).result), kResultOk);
    }
}
