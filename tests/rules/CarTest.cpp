/*
 * Checks the car wheel from both ends: the client's payout for a given result, and the server's
 * draws and totals. Client::play turns a result, a pay number and the bets into wins by area, and
 * the server must book the same sum. Results outside the rules pay nothing, while a forced kind
 * outside them throws.
 */
#include "Rules/CarServer.h"
#include "rules/Bets.h"

#include <gmock/gmock.h>

#include <climits>

using namespace CarPlaying;

TEST(Car, PaysEachResultKind)
{
    // Every area carries a bet of 10, so 280 means a pay of 28, and a single with value 20 pays 10
    // * (28 + 20) = 480. Pay number 7 pays like number 0. One car wins on areas four apart, one
    // color on four in a row. The scatter's three positions win on two areas, with area 3 paid
    // once. A train of -1 is valid and wins nothing.
    const struct {
        Result result;
        unsigned char payNo;
        WinInfo wins;
    } cases[] = {
        {{kSingle, {0}, 0}, 0, onAreas({{3, 280}})},
        {{kSingle, {0}, 20}, 0, onAreas({{3, 480}})},
        {{kSingle, {0}, 0}, 7, onAreas({{3, 280}})},
        {{kOneCar, {4}, 9}, 1, onAreas({{1, 80}, {5, 100}, {9, 110}})},
        {{kOneColor, {4}, 0}, 2, onAreas({{8, 80}, {9, 130}, {10, 230}, {11, 460}})},
        {{kAllAtValue, {}, 5}, 1, onEveryArea(50)},
        {{kScatter, {0, 12, 9}, 0}, 0, onAreas({{3, 280}, {0, 50}})},
        {{kTrain, {22}, 4}, 0, onAreas({{11, 460}, {7, 350}, {3, 280}, {10, 230}})},
        {{kTrain, {22}, -1}, 0, {}},
        {{kAllAtPay, {}, 0}, 2, {40, 70, 120, 250, 70, 110, 200, 400, 80, 130, 230, 460}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(isValid(c.result)) << "case " << &c - cases;
        EXPECT_EQ(Client::play(c.result, c.payNo, onEveryArea(10)), c.wins) << "case " << &c - cases;
    }
}

TEST(Car, RejectsResultsThatAreNotOnTheRing)
{
    // Covers missing positions, positions just outside the ring and kinds outside the range. A
    // position that the kind does not need, such as the 99, makes the result invalid too.
    const Result bad[] = {{kSingle, {}, 0}, {kOneCar, {24}, 0},   {kOneColor, {-1}, 0}, {kScatter, {3, INT_MAX}, 0},
                          {kTrain, {}, 3},  {kAllAtPay, {99}, 0}, {7, {0}, 0},          {-1, {0}, 0}};
    for (const Result& result : bad) {
        EXPECT_FALSE(isValid(result)) << "case " << &result - bad;
        EXPECT_EQ(Client::play(result, 0, onEveryArea(10)), WinInfo{}) << "case " << &result - bad;
    }

    // The areas must be found without walking the full length of the train.
    const Result endless{kTrain, {5}, INT_MAX};
    EXPECT_FALSE(isValid(endless));
    EXPECT_EQ(winningAreas(endless), Rules::kAllAreas);
}

TEST(Car, HugeAmountsWrapAround)
{
    // Twice INT64_MAX is 2^64 - 2, which reads as -2 in 64 bits.
    EXPECT_EQ(Client::play({kAllAtValue, {}, 2}, 0, onEveryArea(INT64_MAX)), onEveryArea(-2));

    // The stake is a 32-bit sum, so these bets count as none.
    velk::Random random(1);
    Server server(random);
    server.play(0, onAreas({{0, 1u << 31}, {1, 1u << 31}}));
    EXPECT_EQ(server.betTotal(), 0);
}

TEST(CarServer, BooksWhatTheClientPays)
{
    velk::Random random(11);
    Server server(random);
    server.initialize_1(0.95f, 0.1f, 10, 10);
    int64_t paid = 0;
    int64_t staked = 0;
    std::set<int> kinds;
    for (int round = 0; round < 20000; ++round) {
        const unsigned payNo = server.getPayNo();
        const BetInfo bets = betsOfRound(round);
        const Result result = server.play(payNo, bets);
        ASSERT_TRUE(isValid(result));
        paid += Rules::sum(Client::play(result, payNo, bets));
        staked += Rules::sum(bets);
        // Compared after every round, so a difference is caught where it arises and cannot be
        // evened out later.
        ASSERT_EQ(server.paidTotal(), paid);
        kinds.insert(result.kind);
    }
    EXPECT_EQ(server.betTotal(), staked);
    // Fails if some kind is not drawn in 20,000 rounds.
    EXPECT_EQ(kinds.size(), kResultKindCount);
    EXPECT_NEAR(server.paidTotal() / server.betTotal(), 0.95, 0.01);
}

TEST(CarServer, GivesAForcedKindWithOrWithoutBets)
{
    velk::Random random(12);
    Server server(random);
    for (const BetInfo& bets : {BetInfo{}, onEveryArea(10)}) {
        for (int kind = 0; kind < kResultKindCount; ++kind) {
            const Result result = server.play(0, bets, kind);
            EXPECT_EQ(result.kind, kind);
            EXPECT_TRUE(isValid(result));
        }
        const Result bonus = server.play(0, bets, kSingleWithBonus);
        EXPECT_EQ(bonus.kind, kSingle);
        EXPECT_GE(bonus.value, 2);
        EXPECT_THROW(server.play(0, bets, kSingleWithBonus + 1), std::out_of_range);
    }
    // Seven kinds and the bonus, at 12 areas of 10 each, make 960. The empty bets add nothing, and
    // neither does the call that throws.
    EXPECT_EQ(server.betTotal(), 8 * 120);
}
