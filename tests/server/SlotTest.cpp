/*
 * Checks single spins in the slot rooms: what they cost and pay, what the player and the rest of
 * the room hear, and which requests are refused. Spins are queued as forced outcomes, and the
 * board in the answer is evaluated again with the client-side rules to get the expected score.
 * Stakes come from the server's own room tables. Tests about message order clear the pending
 * messages first and end with a server time request, so that what the spin caused has arrived
 * before they look.
 */
#include "ServerTest.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/SlotMessages.h"
#include "Rules/SHPlaying.h"
#include "Rules/YZMPlaying.h"
#include "server/games/SlotRoom.h"
#include "server/tables/Rooms.h"

using namespace testing;
using Force = server::Controls::SlotForce;

class Slots : public ServerTest {
protected:
    // An unknown room throws, but the bet index is not checked and must be one that the room
    // offers.
    int64_t betOf(GameKind game, uint8_t room, uint8_t betIndex)
    {
        return server::tables::slotRooms(game).rooms.at(room).chips[betIndex];
    }

    void force(GameKind game, Force force) { mServer.controls().forcedSpins[game].push_back(force); }

    TestClient& mClient = tourist();
};

/// The spinner hears the settled score before the spin, and only the spin: no score list.
TEST_F(Slots, ASpinIsPaidAndReportedBeforeItsAnswer)
{
    mClient.enterRoom(kGameWaterMargin);
    mClient.forgetPending();
    const int64_t bet = betOf(kGameWaterMargin, 0, 2);
    force(kGameWaterMargin, {Force::Bonus});
    // Sent without waiting for its answer, which therefore stays among the pending messages and
    // can be compared for its place.
    mClient.send<req_shuihu_bet>(uint8_t(2));
    mClient.ask<req_get_server_time, res_get_server_time>();
    const std::vector<uint16_t> order = mClient.pendingIds();
    EXPECT_LT(std::ranges::find(order, ntf_player_score_changed::kId), std::ranges::find(order, res_shuihu_bet::kId));
    const auto spin = mClient.take<res_shuihu_bet>();
    ASSERT_EQ(spin.result, 0);

    const auto shown = SHPlaying::Client::makeResult(spin.board, bet);
    ASSERT_GT(shown.result.bonusCount, 0);
    const auto bonus = SHPlaying::Client::playBonus(bet, shown.result.bonusCount, spin.bonusRounds);
    // The stake is taken once, and the board's win and the bonus rounds are added: a bet of 100
    // with a win of 250 and a bonus of 400 leaves the score 550 higher.
    const int64_t score = kStartingScore - bet + shown.result.win + bonus.total;
    EXPECT_THAT(mClient.pendingIds(), Not(Contains(ntf_casino_score_list::kId)));
    const auto notice = mClient.take<ntf_player_score_changed>();
    EXPECT_EQ(notice.score, score);
    // Unlike the notice that settles a car round, a spin's notice does not carry the settled mark.
    EXPECT_EQ(notice.betSettled, 0);
    EXPECT_EQ(mClient.score(), score);
}

TEST_F(Slots, TheThreeBoardRoomsAlternateBetweenTheirBoards)
{
    for (const uint8_t room : {0, 1}) {
        // On the first pass the player sits in no room, and the request is still answered.
        mClient.ask<req_leave_casino, res_leave_casino>();
        grant(mClient, {kItemExp, 100'000});
        mClient.enterRoom(kGameThreeBoard, room);
        const int64_t bet = betOf(kGameThreeBoard, room, 0);
        force(kGameThreeBoard, {Force::Full, Slot::kAllWild});
        const auto spin = mClient.ask<req_yzm_bet, res_yzm_bet>(uint8_t(0));
        ASSERT_EQ(spin.result, 0) << int(room);
        // A board can only be read with the rules of its own room, so room 0 goes through Client33
        // and room 1 through Client.
        const Slot::WinResult result = room == 0 ? YZMPlaying::Client33::makeResult(spin.board, bet).result
                                                 : YZMPlaying::Client::makeResult(spin.board, bet).result;
        EXPECT_EQ(result.fullKind, Slot::kAllWild) << int(room);
    }
}

TEST_F(Slots, ARefusedSpinCostsNothing)
{
    EXPECT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(0)).result), server::SlotRoom::kNotInTheRoom);
    mClient.enterRoom(kGameWaterMargin);
    // Sitting in one slot game's room gives no right to spin in the other's.
    EXPECT_EQ((mClient.ask<req_yzm_bet, res_yzm_bet>(uint8_t(0)).result), server::SlotRoom::kNotInTheRoom);
    // Bet indexes end at 4, so 5 is the first that does not exist.
    EXPECT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(5)).result), server::SlotRoom::kNoSuchBet);
    // The forced refusal hands its code 9 to the player as it is.
    force(kGameWaterMargin, {Force::Refuse, 9});
    EXPECT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(0)).result), 9);
    EXPECT_EQ(mClient.score(), kStartingScore);

    // Brings the score to one below the highest bet. If that bet were 50,000 and the start 20,000,
    // the grant would be 29,999 and the score 49,999: too low for index 4, enough for index 3.
    grant(mClient, {kItemScore, betOf(kGameWaterMargin, 0, 4) - 1 - kStartingScore});
    EXPECT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(4)).result), server::SlotRoom::kScoreTooLow);
    EXPECT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(3)).result), 0);
}

// The half is rounded down: VIP level 3 draws at 1 and level 10 at 5.
TEST_F(Slots, TheLevelOfADrawIsHalfTheVipLevel)
{
    const struct {
        int64_t vipExp;
        int level;
    } cases[] = {{0, 0},
                 {server::tables::vipLevels(server::Edition::Domestic).at(3).vipExpNeeded, 1},
                 {server::tables::vipLevels(server::Edition::Domestic).at(10).vipExpNeeded, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(server::SlotRoom::drawLevel({.vipExp = c.vipExp}), c.level) << c.vipExp;
}

/// The room hears everybody's scores with its pools, each player the others' alone: the robots' as they spin, and
/// another player's as it stands after a spin whose win that player has yet to collect on screen.
TEST_F(Slots, TheRoomHearsTheOthersScoresWithItsPools)
{
    // Keyed by player for lookups; if a player were listed twice, the later entry would stay.
    const auto scoresOf = [](const ntf_casino_score_list& list) {
        std::map<uint32_t, int64_t> scores;
        for (const CasinoScoreEntry& entry : list.scores)
            scores[entry.playerId] = entry.score;
        return scores;
    };
    TestClient& other = tourist("other phone");
    mClient.enterRoom(kGameWaterMargin);
    other.enterRoom(kGameWaterMargin);
    std::vector<server::Account> robots;
    // The robots are kept in a vector of the test's own, for use after the hall has been handed
    // back.
    mServer.withHall([&](server::Hall& hall) { robots = hall.findOnline(mClient.id)->room()->robots(); });
    ASSERT_THAT(robots, Not(IsEmpty()));
    ASSERT_EQ((other.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(0)).result), 0);
    // Both clients forget the spin and their arrival, so the lists read below come from the six
    // seconds that follow.
    mClient.forgetPending();
    other.forgetPending();
    pass(6);

    const auto heard = mClient.takeAll<ntf_casino_score_list>();
    ASSERT_THAT(heard, Not(IsEmpty()));
    const std::map<uint32_t, int64_t> scores = scoresOf(heard.back());
    for (const server::Account& robot : robots)
        EXPECT_TRUE(scores.contains(robot.id)) << robot.id;
    EXPECT_FALSE(scores.contains(mClient.id));
    ASSERT_TRUE(scores.contains(other.id));
    // The score heard by the room must already include the spin's outcome, equal to what the
    // spinner is told.
    EXPECT_EQ(scores.at(other.id), other.score());

    const auto toOther = other.takeAll<ntf_casino_score_list>();
    ASSERT_THAT(toOther, Not(IsEmpty()));
    EXPECT_FALSE(scoresOf(toOther.back()).contains(other.id));
}
