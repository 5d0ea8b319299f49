/*
 * Plays whole rounds in the cow rooms with a simulated clock and checks the deals, the settlements
 * and the history that clients are sent. The deal is forced through the server's controls, and the
 * expected score is worked out from the cards shown, with the rules that the protocol shares with
 * clients. Tests walk from phase to phase by passing the seconds that the last status names, so
 * they depend on taking the latest status each time.
 */
#include "RoundRoomTest.h"

#include "Protocol/CowMessages.h"
#include "Protocol/GameLib.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/CowDeals.h"
#include "server/tables/Rooms.h"

using namespace testing;

class CowRoom : public RoundRoomTest<kGameCow, ntf_cow_game_status> {
protected:
    static uint8_t bet(TestClient& client, bool isFinal, const Amounts& bets)
    {
        return RoundRoomTest::bet<req_cow_game_bets, res_cow_game_bets>(client, isFinal, bets);
    }

    // A status has to be pending on entry, and each pass over the seconds left has to bring
    // another, because back() needs a list that is not empty.
    void waitForBetting(TestClient& client)
    {
        for (auto status = client.takeAll<ntf_cow_game_status>().back(); status.phase != kPhaseBetting;
             status = client.takeAll<ntf_cow_game_status>().back())
            pass(status.secondsLeft);
    }

    /// As a client values it, less the room's fee that the client does not show.
    static int64_t netOf(const ntf_cow_game_status& status, const Amounts& amounts)
    {
        // The fee is that of the first room, so the result holds only for rounds played there.
        NNPLaying::Server rules;
        rules.init(int32_t(server::tables::cowRooms().front().feePerMille), 0);
        NNPLaying::Bet bets{};
        std::ranges::copy(amounts, bets.begin());
        const NNPLaying::WinInfo win = rules.getWin(NNPLaying::Server::getResult(status.cards), bets);
        return win.total - win.fee;
    }
};

TEST_F(CowRoom, EveryKindOfRoundDealsTwentyFiveCardsAndCountsExactlyOnceLessTheFee)
{
    // The first visitor comes in as betting opens.
    TestClient& client = seat();
    // Runs on through all four rounds, so a round counted twice or not at all would also upset the
    // later ones.
    int64_t expected = kStartingScore;
    const Amounts bets = {100, 0, 300, 200};
    for (const int kind :
         {NNPLaying::kAnyDeal, NNPLaying::kBankerSweeps, NNPLaying::kHandsSweep, NNPLaying::kJackpotDeal}) {
        SCOPED_TRACE(kind);
        mServer.controls().forcedResults[kGameCow].push_back(kind);
        EXPECT_EQ(client.takeAll<ntf_cow_game_drop_jp>().back().winnerId, 0u) << "betting opens with no winner";
        const ntf_cow_game_status betting = sitThrough(client, kPhaseBetting);
        // The cards must not show while bets are still taken.
        EXPECT_THAT(betting.cards, IsEmpty());
        ASSERT_EQ(bet(client, true, bets), kResultOk);
        EXPECT_THAT(client.takeAll<ntf_cow_game_all_bets>().back().bets, SizeIs(NNPLaying::kAreaCount));
        sitThrough(client, kPhaseClosed);

        const auto result = client.takeAll<ntf_cow_game_status>().back();
        ASSERT_EQ(result.phase, kPhaseResult);
        ASSERT_THAT(result.cards, SizeIs(NNPLaying::kDealSize));
        const NNPLaying::Res res = NNPLaying::Server::getResult(result.cards);
        if (kind == NNPLaying::kBankerSweeps) {
            EXPECT_THAT(res.multipliers, Each(Lt(0)));
        } else if (kind == NNPLaying::kHandsSweep) {
            EXPECT_THAT(res.multipliers, Each(Gt(0)));
        }
        const auto jackpot = client.takeAll<ntf_cow_game_drop_jp>();
        // The notices from the opening of betting were taken above, so this one belongs to the
        // deal alone.
        ASSERT_THAT(jackpot, SizeIs(1));
        if (kind == NNPLaying::kJackpotDeal) {
            EXPECT_TRUE(NNPLaying::Server::isDrop(res, result.cards));
            EXPECT_NE(jackpot[0].winnerId, 0u) << "someone bet on every hand";
            EXPECT_EQ(jackpot[0].amount, jackpot[0].pool / 2);
        }
        // Another player in the room may win the jackpot, so it is added only when the winner is
        // this client.
        expected += netOf(result, bets) + (jackpot[0].winnerId == client.id ? jackpot[0].amount : 0);

        // The score changes only once the result's seconds are over, not when the cards appear.
        pass(result.secondsLeft);
        const auto settlement = client.take<ntf_player_score_changed>();
        EXPECT_EQ(settlement.score, expected);
        EXPECT_TRUE(settlement.betSettled);
    }
    restart();
    EXPECT_EQ(tourist().score(), expected);
}

TEST_F(CowRoom, AScoreMustCoverSixTimesTheBetsSoThatNoLossTakesItBelowZero)
{
    TestClient& client = seat();
    // Brings the score down to 600. A bet of 101 would need 606 and is refused, while 50 + 50
    // needs exactly 600 and passes.
    grant(client, {kItemScore, 600 - kStartingScore});
    sitThrough(client, kPhaseBetting);
    EXPECT_EQ(bet(client, true, {0, 101, 0, 0}), RoundBetAnswerBody::kNotEnoughScore);
    EXPECT_EQ(bet(client, true, {50, 0, 0, 50}), kResultOk);
    mServer.controls().forcedResults[kGameCow].push_back(NNPLaying::kBankerSweeps);
    sitThrough(client, kPhaseClosed);
    pass(client.takeAll<ntf_cow_game_status>().back().secondsLeft);
    EXPECT_GE(client.score(), 0);
    // The banker wins on every hand, so the score must have fallen; without this check a round
    // that was never settled would pass.
    EXPECT_LT(client.score(), 600);
}

TEST_F(CowRoom, AClientIsToldEachRoundOnceAndOlderOnesBeforeAResultsDeal)
{
    // The first visitor finds ten rounds played.
    TestClient& ann = seat("ann");
    EXPECT_THAT(ann.take<ntf_cow_game_histories>().history, SizeIs(10 * NNPLaying::kAreaCount));
    waitForBetting(ann);
    pass(NNPLaying::kRoundTimes.betting + NNPLaying::kRoundTimes.closed);
    EXPECT_THAT(ann.takeAll<ntf_cow_game_histories>(), IsEmpty()) << "the result's deal brings its round";

    // Who comes in while the deal is shown is told of the rounds before it, and the deal brings the last.
    TestClient& bob = seat("bob");
    EXPECT_THAT(bob.take<ntf_cow_game_histories>().history, SizeIs(9 * NNPLaying::kAreaCount));
    EXPECT_THAT(bob.takeAll<ntf_cow_game_status>().back().cards, SizeIs(NNPLaying::kDealSize));

    // Coming back on the same connection, only what has happened since.
    bob.ask<req_leave_casino, res_leave_casino>();
    // Bob left just as a deal appeared. This takes him past the rest of that result, then through
    // one whole round up to its end, so exactly one round is new to him.
    pass(NNPLaying::kResultSeconds + NNPLaying::kRoundTimes.betting + NNPLaying::kRoundTimes.closed +
         NNPLaying::kResultSeconds);
    // Clears what is pending, so that the next history taken is the one that his return brings.
    bob.takeAll<ntf_cow_game_histories>();
    bob.enterRoom(kGameCow);
    EXPECT_THAT(bob.take<ntf_cow_game_histories>().history, SizeIs(NNPLaying::kAreaCount));

    // From another room the client comes back holding that room's rounds, so it is told of this room's ten again.
    bob.ask<req_leave_casino, res_leave_casino>();
    int64_t exp = 0;
    // Adds up the experience for each level below the one needed: for level 3 that would be the
    // steps from 1 and from 2.
    for (int level = 1; level < server::tables::cowRooms().at(1).base.levelNeeded; ++level)
        exp += getExpNeedForLevel(level);
    grant(bob, {kItemExp, exp});
    bob.enterRoom(kGameCow, 1);
    EXPECT_THAT(bob.take<ntf_cow_game_histories>().history, SizeIs(10 * NNPLaying::kAreaCount));
    bob.ask<req_leave_casino, res_leave_casino>();
    bob.takeAll<ntf_cow_game_histories>();
    bob.enterRoom(kGameCow);
    EXPECT_THAT(bob.take<ntf_cow_game_histories>().history, SizeIs(10 * NNPLaying::kAreaCount));
}
