/*
 * Plays the car game through loopback clients and holds the server to what a client can work out
 * from its messages. A round goes through betting, closed and result phases; the tests step the
 * clock, send final bets once betting has closed, and recompute the win from the result status
 * with the client-side rules. Forced results choose the kind of round where a test needs a certain
 * one. Messages wait in a client until a test takes them, so the order of passing time and taking
 * statuses matters. The last test bounds the wins of the rules without a server.
 */
#include "RoundRoomTest.h"

#include "Protocol/CarMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/CarServer.h"
#include "server/games/RoundRoom.h"
#include "server/tables/Rooms.h"

using namespace testing;

class CarRoom : public RoundRoomTest<kGameCars, ntf_benz_bmw_status> {
protected:
    static constexpr uint32_t kLimit = 10'000;

    static uint8_t bet(TestClient& client, bool isFinal, const Amounts& bets)
    {
        // The base's template has to be named with its class, because this narrower bet hides it.
        return RoundRoomTest::bet<req_benz_bmw_bets, res_benz_bmw_bets>(client, isFinal, bets);
    }

    /// Lets the round that the client came in on run out: the room plays on without its players.
    void waitForBetting(TestClient& client)
    {
        // A status must be waiting at each step, since back() is called on whatever was taken.
        // Passing secondsLeft runs a phase out exactly, so a betting phase reached by waiting
        // still has its full time ahead.
        for (auto status = client.takeAll<ntf_benz_bmw_status>().back(); status.phase != kPhaseBetting;
             status = client.takeAll<ntf_benz_bmw_status>().back())
            pass(status.secondsLeft);
    }

    /// As a client works it out.
    static int64_t netOf(const ntf_benz_bmw_status& status, const Amounts& amounts)
    {
        // Positions without an amount stay zero. The copy checks no bounds, so there must not be
        // more amounts than BetInfo has positions.
        CarPlaying::BetInfo bets{};
        std::ranges::copy(amounts, bets.begin());
        const CarPlaying::Result result{
            status.resultKind, {status.positions.begin(), status.positions.end()}, int32_t(status.value)};
        EXPECT_TRUE(CarPlaying::isValid(result));
        // Stakes of 1,200 that bring back 1,500 give 300; a round that pays nothing gives -1,200.
        return Rules::sum(CarPlaying::Client::play(result, status.payTable, bets)) - Rules::sum(bets);
    }

    // Returns a copy, so the list may be a temporary, and throws for an absent player so that no
    // default entry can pass for a real one.
    static RoundScoreEntry entryOf(const ntf_benz_bmw_score_list& list, uint32_t id)
    {
        for (const RoundScoreEntry& entry : list.scores) {
            if (entry.playerId == id)
                return entry;
        }
        throw std::runtime_error("not in the score list");
    }
};

TEST_F(CarRoom, TwoPlayersSeeOneResultAndEachOthersBets)
{
    TestClient& ann = seat("ann");
    pass(3);
    TestClient& bob = seat("bob");
    EXPECT_EQ(uint32_t(ann.take<ntf_casino_action>().player.playerId), bob.id);
    // Betting lasts 20 seconds and 3 of them passed before Bob came in.
    EXPECT_EQ(bob.take<ntf_benz_bmw_status>().secondsLeft, 17);
    EXPECT_THAT(bob.take<ntf_benz_bmw_histories>().history, Not(IsEmpty()));

    // Robots bet whole hundreds, so the odd amounts show.
    Amounts annBets(12), bobBets(12);
    annBets[2] = 1'001;
    bobBets[2] = 2'030;
    // The first pass sends provisional bets and its 17 seconds end the betting; the second sends
    // the final ones in the closed phase, and 5 seconds bring the result. Both times 1,001 + 2,030
    // = 3,031, which leaves 31 under the robots' hundreds.
    for (const bool isFinal : {false, true}) {
        ASSERT_EQ(bet(ann, isFinal, annBets), kResultOk);
        ASSERT_EQ(bet(bob, isFinal, bobBets), kResultOk);
        pass(isFinal ? 5 : 17);
        for (TestClient* client : {&ann, &bob})
            EXPECT_EQ(client->takeAll<ntf_benz_bmw_all_bets>().back().bets.at(2) % 100, 31u);
    }

    const auto annSees = ann.takeAll<ntf_benz_bmw_status>().back();
    const auto bobSees = bob.takeAll<ntf_benz_bmw_status>().back();
    EXPECT_EQ(annSees.phase, kPhaseResult);
    EXPECT_EQ(std::tie(annSees.resultKind, annSees.positions, annSees.value, annSees.payTable),
              std::tie(bobSees.resultKind, bobSees.positions, bobSees.value, bobSees.payTable));
    EXPECT_EQ(+entryOf(ann.take<ntf_benz_bmw_score_list>(), bob.id).totalBet, 2'030u);
    EXPECT_EQ(+entryOf(bob.take<ntf_benz_bmw_score_list>(), ann.id).totalBet, 1'001u);

    ann.ask<req_leave_casino, res_leave_casino>();
    EXPECT_EQ(bob.take<ntf_casino_action>().action, ntf_casino_action::kLeft);
}

TEST_F(CarRoom, EveryKindOfRoundCountsExactlyOnce)
{
    TestClient& client = seat();
    int64_t expected = kStartingScore;
    for (int kind = 0; kind <= CarPlaying::kSingleWithBonus; ++kind) {
        SCOPED_TRACE(kind);
        mServer.controls().forcedResults[kGameCars].push_back(kind);
        const Amounts bets = {100, 0, 300, 0, 500, 600, 0, 800, 900, 0, 100, uint32_t(kind)};
        sitThrough(client, kPhaseBetting);
        ASSERT_EQ(bet(client, true, bets), kResultOk);
        sitThrough(client, kPhaseClosed);

        // While the screens are adding the round to their score, no score that they are sent has it.
        EXPECT_EQ(+entryOf(client.take<ntf_benz_bmw_score_list>(), client.id).score, expected);
        // A grant that falls between the draw and the settlement must be reported as the old score
        // plus 7, with the round's outcome still held back.
        grant(client, {kItemScore, 7});
        expected += 7;
        EXPECT_EQ(client.take<ntf_player_score_changed>().score, expected);

        const auto result = sitThrough(client, kPhaseResult);
        // The highest kind is reported as 0, while the remainder leaves the lower ones unchanged.
        EXPECT_EQ(result.resultKind, kind % CarPlaying::kSingleWithBonus);
        expected += netOf(result, bets);
        const auto settlement = client.take<ntf_player_score_changed>();
        EXPECT_EQ(settlement.score, expected);
        EXPECT_TRUE(settlement.betSettled);
        EXPECT_EQ(+client.take<ntf_casino_score_list>().scores.back().score, expected);
    }
    restart();
    EXPECT_EQ(tourist().score(), expected);
}

TEST_F(CarRoom, AResultHoldsOnceDrawnHoweverThePlayerGoes)
{
    const Amounts bets(12, 100);
    // The player leaves the room, stays connected while the same device logs in again, or loses
    // the server to a restart. Each happens after the draw but before the result phase has run
    // out.
    const std::function<void(TestClient&)> exits[] = {
        [](TestClient& client) { client.ask<req_leave_casino, res_leave_casino>(); },
        [](TestClient&) {},
        [this](TestClient&) { restart(); },
    };
    int64_t expected = kStartingScore;
    for (const auto& exit : exits) {
        TestClient& client = seat();
        waitForBetting(client);
        mServer.controls().forcedResults[kGameCars].push_back(CarPlaying::kAllAtPay);
        pass(20);
        bet(client, true, bets);
        pass(5);
        expected += netOf(client.takeAll<ntf_benz_bmw_status>().back(), bets);
        exit(client);
        EXPECT_EQ(tourist().score(), expected);
    }
    // Without a net win the comparisons above could hold for rounds that moved no score.
    EXPECT_GT(expected, kStartingScore);
}

TEST_F(CarRoom, OnlySoundFinalBetsInTimeMoveAnyScore)
{
    TestClient& client = seat();
    Amounts overLimit(12);
    overLimit[5] = kLimit + 1;
    // One position is over the limit by 1, one set overflows a 32-bit total, one has 13 positions
    // and one has none. The last case keeps each stake at the limit, but its total of 120,000 is
    // more than the player has.
    const struct {
        bool isFinal;
        Amounts bets;
        uint8_t result;
    } cases[] = {
        {false, Amounts(12, 100), kResultOk},
        {true, overLimit, server::RoundRoom::kBadBets},
        {true, Amounts(12, UINT32_MAX), server::RoundRoom::kBadBets},
        {true, Amounts(13, 100), server::RoundRoom::kBadBets},
        {true, {}, server::RoundRoom::kBadBets},
        {true, Amounts(12, kLimit), RoundBetAnswerBody::kNotEnoughScore},
    };
    for (const auto& c : cases) {
        // The forced result pays, so a stake taken by mistake would show in the score.
        mServer.controls().forcedResults[kGameCars].push_back(CarPlaying::kAllAtPay);
        sitThrough(client, kPhaseBetting);
        EXPECT_EQ(bet(client, c.isFinal, c.bets), c.result);
        sitThrough(client, kPhaseClosed);
        EXPECT_EQ(bet(client, true, Amounts(12, 100)), RoundBetAnswerBody::kNetDelay);
        sitThrough(client, kPhaseResult);
        EXPECT_EQ(client.score(), kStartingScore);
    }

    // The first final bet closes the player's betting for the round, even to a bet of zeros.
    // Leaving before the draw must then cancel it: 90 seconds go well past the 25 of betting and
    // closed phase, and the score stays put.
    EXPECT_EQ(bet(client, true, Amounts(12, 100)), kResultOk);
    EXPECT_EQ(bet(client, true, Amounts(12, 0)), RoundBetAnswerBody::kNetDelay);
    client.ask<req_leave_casino, res_leave_casino>();
    EXPECT_EQ(bet(client, true, Amounts(12, 100)), RoundBetAnswerBody::kNetDelay);
    pass(90);
    EXPECT_EQ(client.score(), kStartingScore);
}

TEST(CarLimits, KeepEveryWinWithin31Bits)
{
    velk::Random random(1);
    CarPlaying::Server rules(random);
    CarPlaying::BetInfo bets;
    bets.fill(server::tables::carRooms().back().betLimit);
    for (unsigned round = 0; round < 8'000; ++round) {
        // The two remainders run through the pay rows and the kinds of round independently, with
        // the full limit on all positions.
        const unsigned payTable = round % Rules::kPayRowCount;
        const auto result = rules.play(payTable, bets, round % (CarPlaying::kSingleWithBonus + 1));
        ASSERT_LE(Rules::sum(CarPlaying::Common::checkWin(result, payTable, bets, false)), INT32_MAX);
    }
}
