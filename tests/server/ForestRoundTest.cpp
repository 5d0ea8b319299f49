/*
 * Takes a forest room through its phases of betting, closing and result, working out each
 * settlement as a client would from the seed, pay row and result word in the status messages. The
 * sum must match the server's score after every round and again after a restart. A last test
 * leaves the network out and runs the rules alone at the highest bets.
 */
#include "RoundRoomTest.h"

#include "Protocol/ForestMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/FPServer.h"
#include "server/tables/Rooms.h"

using namespace testing;

namespace {

class ForestRoom : public RoundRoomTest<kGameForest, ntf_forest_party_status> {
protected:
    /// As a client works it out, from the lamps of the round's seed.
    static int64_t netOf(const ntf_forest_party_status& opening, uint32_t resultWord, const Amounts& amounts)
    {
        FPPlaying::BetInfo bets{};
        std::ranges::copy(amounts, bets.begin());
        const auto colours = FPPlaying::Client::getColorsType(opening.colourSeed);
        const FPPlaying::Result result = FPPlaying::Client::getResult(resultWord, colours);
        // The win less the stakes, so a round that pays nothing gives minus the sum of the bets.
        return Rules::sum(FPPlaying::Client::checkWin(result, FPPlaying::Client::getPays(opening.payType), bets)) -
               Rules::sum(bets);
    }
};

TEST_F(ForestRoom, EveryKindHoldsItsPhasesOnTheRoundsSeedAndCountsExactlyOnce)
{
    TestClient& client = seat();
    EXPECT_THAT(client.takeAll<ntf_forest_party_histories>(),
                ElementsAre(Field(&ntf_forest_party_histories::history, Not(IsEmpty()))));

    int64_t expected = kStartingScore;
    for (int kind = FPPlaying::kNormal; kind < FPPlaying::kResultKindCount; ++kind) {
        SCOPED_TRACE(kind);
        // Queued before the round opens, so that each pass of the loop gets the kind of result it
        // is about to check.
        mServer.controls().forcedResults[kGameForest].push_back(kind);
        // One amount for each of the twelve areas, some of them zero, 3,500 in all. A round
        // without any win therefore lowers the score by 3,500.
        const Amounts bets = {100, 0, 300, 0, 500, 600, 0, 800, 900, 0, 100, 200};
        const auto opening = sitThrough(client, kPhaseBetting);
        EXPECT_EQ(opening.secondsLeft, FPPlaying::kRoundTimes.betting);
        EXPECT_LT(opening.payType, unsigned(Rules::kPayRowCount));

        // Every bet is answered once, the interim ones too, and only the final ones bind.
        const auto interim =
            client.ask<req_forest_party_bets, res_forest_party_bets>(uint8_t(0), Amounts(Rules::kAreaCount, 100));
        // The interim bets put 100 on every area and differ from the final ones, so counting them
        // as well would throw off the settlement below.
        EXPECT_EQ(interim.isFinal, 0);
        const auto answer = client.ask<req_forest_party_bets, res_forest_party_bets>(uint8_t(1), bets);
        ASSERT_EQ(answer.result, kResultOk);
        EXPECT_EQ(answer.isFinal, 1);
        // ask has already consumed both replies, so anything still pending would be a second
        // answer to the same bets.
        EXPECT_THAT(client.takeAll<res_forest_party_bets>(), IsEmpty());

        const auto closing = sitThrough(client, kPhaseClosed);
        EXPECT_EQ(closing.secondsLeft, FPPlaying::kRoundTimes.closed);
        EXPECT_EQ(closing.colourSeed, opening.colourSeed) << "a late client draws its lamps from any status";
        EXPECT_EQ(closing.resultWord, 0u) << "the result is not known before its phase";

        const auto status = client.takeAll<ntf_forest_party_status>().at(0);
        ASSERT_EQ(status.phase, kPhaseResult);
        ASSERT_TRUE(FPPlaying::isValid(status.resultWord));
        // Decodes the word with the server's rules, while netOf uses the client's. Both work from
        // the same seed and must read the same result, or the client would show a win other than
        // the one paid.
        const FPPlaying::Result result = FPPlaying::Server::getResult(status.resultWord, opening.colourSeed);
        EXPECT_EQ(result.special, kind);
        EXPECT_EQ(status.secondsLeft, FPPlaying::kResultSeconds);
        const auto history = client.takeAll<ntf_forest_party_histories>();
        EXPECT_THAT(history, IsEmpty()) << "the history goes only to those who come in";
        // Lets the result phase run out before the settlement is read.
        pass(status.secondsLeft);

        // Runs on from round to round, so bets or wins counted twice or left out in one round show
        // up in its settlement and in the final score.
        expected += netOf(opening, status.resultWord, bets);
        const auto settlement = client.take<ntf_player_score_changed>();
        EXPECT_EQ(settlement.score, expected);
        EXPECT_TRUE(settlement.betSettled);
    }
    restart();
    EXPECT_EQ(tourist().score(), expected);
}

TEST_F(ForestRoom, ANewcomerFindsTheRoundsLampsAndTheResultsBeforeIt)
{
    seat();
    TestClient& late = tourist("second phone");
    late.enterRoom(kGameForest);
    const auto statuses = late.takeAll<ntf_forest_party_status>();
    ASSERT_THAT(statuses, SizeIs(1));
    const auto colours = FPPlaying::Client::getColorsType(statuses[0].colourSeed);
    // Every colour has to appear among the lamps, whatever seed the round drew.
    for (int colour = 0; colour < Rules::kColorCount; ++colour)
        EXPECT_THAT(colours, Contains(colour));
    const auto history = late.takeAll<ntf_forest_party_histories>();
    ASSERT_THAT(history, SizeIs(1));
    for (const uint8_t code : history[0].history)
        EXPECT_LT(FPPlaying::Client::getHistory(code).color, Rules::kColorCount);
}

TEST(ForestLimits, KeepEveryWinWithin31Bits)
{
    // A fixed seed makes the 4,000 rounds the same on each run, so a failure can be repeated.
    velk::Random random(1);
    FPPlaying::Server rules(random);
    FPPlaying::BetInfo bets;
    // Puts the limit of the last room in the table on every area at once, the heaviest stake a
    // player could place there.
    bets.fill(server::tables::roundRooms().back().betLimit);
    for (unsigned round = 0; round < 4'000; ++round) {
        const unsigned payType = rules.getPayNo();
        const uint32_t seed = rules.getColorNo();
        // The remainder walks through the result kinds in turn, so the rare ones are tried as
        // often as the normal one.
        const uint32_t word = rules.getResultNo(seed, payType, bets, int(round % FPPlaying::kResultKindCount));
        const auto wins = rules.checkWin(FPPlaying::Server::getResult(word, seed), payType, bets, false);
        // The sum over all areas must fit, not just each win: the bound is 2,147,483,647.
        ASSERT_LE(Rules::sum(wins), INT32_MAX);
    }
}

} // namespace
