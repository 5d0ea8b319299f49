/*
 * Plays rounds of one table game against the server and checks phases, results and payouts.
 * Results are forced so that each type comes up, and the expected score is worked out with the
 * client's side of the rules from the status that the server sent, then compared with the server's
 * settlement. A separate test runs the rules without a server, to keep payouts within a signed
 * 32-bit number.
 */
#include "RoundRoomTest.h"

#include "Protocol/NineLightsMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/NLServer.h"
#include "server/tables/Rooms.h"

using namespace testing;

namespace {

class NineLightsRoom : public RoundRoomTest<kGameNineLights, ntf_nine_gates_status> {
protected:
    // Turns the result as sent into the form that the rules take; the four values have to stay in
    // this order.
    static NLPlaying::PlayResult resultOf(const ntf_nine_gates_status& status)
    {
        const NineGatesHistoryItem& item = status.result;
        return {item.cell, item.specialIndex, item.secondCell, item.extra};
    }

    /// As a client works it out.
    static int64_t netOf(const ntf_nine_gates_status& status, uint8_t payType, const Amounts& amounts)
    {
        // Starts from zeroed bets. The stakes are subtracted from the payout, so a round in which
        // nothing wins gives a negative change.
        NLPlaying::BetInfo bets{};
        std::ranges::copy(amounts, bets.begin());
        return NLPlaying::Client::play(resultOf(status), payType, bets).total() - Rules::sum(bets);
    }
};

TEST_F(NineLightsRoom, EveryResultTypeHoldsItsPhasesAndCountsExactlyOnce)
{
    // The room opens betting for the first to come.
    TestClient& client = seat();
    // Takes the histories sent on entry, leaving the later reads to the rounds themselves.
    EXPECT_THAT(client.takeAll<ntf_nine_gates_histories>(), Not(IsEmpty()));

    int64_t expected = kStartingScore;
    for (int type = NLPlaying::kFourCells; type <= NLPlaying::kNormal; ++type) {
        SCOPED_TRACE(type);
        // Queued before the round's betting begins, so that this round ends with the wanted type.
        mServer.controls().forcedResults[kGameNineLights].push_back(type);
        const Amounts bets = {100, 0, 300, 0, 500, 600, 0, 800, 900, 0, 100, 200};
        const auto opening = sitThrough(client, kPhaseBetting);
        EXPECT_EQ(opening.secondsLeft, NLPlaying::kRoundTimes.betting);
        const auto answer = client.ask<req_nine_gates_bets, res_nine_gates_bets>(uint8_t(1), bets);
        ASSERT_EQ(answer.result, kResultOk);
        EXPECT_EQ(answer.isFinal, 1);
        EXPECT_EQ(sitThrough(client, kPhaseClosed).secondsLeft, NLPlaying::kRoundTimes.closed);

        const auto status = client.takeAll<ntf_nine_gates_status>().at(0);
        ASSERT_EQ(status.phase, kPhaseResult);
        const NLPlaying::PlayResult result = resultOf(status);
        ASSERT_TRUE(NLPlaying::isValid(result));
        EXPECT_EQ(NLPlaying::Client::GetResultType(result.pos, result.special), type);
        // The length of the result phase depends on the result, so the test passes exactly the
        // announced seconds before it looks for the settlement.
        EXPECT_EQ(status.secondsLeft, NLPlaying::Server::resultSeconds(result));
        pass(status.secondsLeft);

        // The expected score is carried from round to round, so a bet settled twice or not at all
        // shows up at once, and again in the stored score after the restart.
        expected += netOf(status, opening.payType, bets);
        const auto settlement = client.take<ntf_player_score_changed>();
        EXPECT_EQ(settlement.score, expected);
        EXPECT_TRUE(settlement.betSettled);
    }
    restart();
    EXPECT_EQ(tourist().score(), expected);
}

TEST(NineLightsLimits, KeepEveryWinWithin31Bits)
{
    velk::Random random(1);
    NLPlaying::Server rules(random);
    NLPlaying::BetInfo bets;
    // Puts the bet limit of the last listed room on every field at once, so that the winning
    // fields pay on a full stake.
    bets.fill(server::tables::roundRooms().back().betLimit);
    for (unsigned round = 0; round < 8'000; ++round) {
        const auto payType = static_cast<unsigned char>(round % Rules::kPayRowCount);
        // The remainder runs from 0 to kNormal, so the wanted result type changes each round along
        // with the pay row.
        const auto result = rules.play(bets, payType, int(round % (NLPlaying::kNormal + 1)));
        ASSERT_LE(NLPlaying::Client::play(result, payType, bets).total(), INT32_MAX);
    }
}

} // namespace
