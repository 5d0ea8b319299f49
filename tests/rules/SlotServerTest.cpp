/*
 * Runs the same tests on three slot servers and then checks their jackpot pools one by one. A
 * server sends a board as a word, and the client has to get the same win, full kind and bonus
 * count from that word alone. The caller keeps the player's payout and stake and passes them to
 * each play, which is how the server steers the return. The pools work apart from this: play feeds
 * them and says whether the jackpot is due, and collect takes the money out.
 */
#include "Rules/SHServer.h"
#include "Rules/YZMServer.h"

#include <gmock/gmock.h>

namespace {

// Divides evenly by both line counts, 9 lines at 8 or 8 lines at 9, so no part of the bet is lost
// to rounding.
constexpr int64_t kBet = 72;
constexpr int kTopLevel = 5;

template <typename ServerType, auto MakeResult>
struct Machine {
    // Has to stand before the server, since members are built in the order of declaration and the
    // server is given this generator.
    velk::Random random{81};
    ServerType server{random};

    static Slot::WinResult shown(uint64_t word) { return MakeResult(word, kBet).result; }
};

struct WaterMargin : Machine<SHPlaying::Server, SHPlaying::Client::makeResult> {};
struct Wide : Machine<YZMPlaying::Server, YZMPlaying::Client::makeResult> {};
struct Square : Machine<YZMPlaying::Server33, YZMPlaying::Client33::makeResult> {};

template <typename MachineType>
struct SlotServer : testing::Test, MachineType {};

using Machines = testing::Types<WaterMargin, Wide, Square>;
TYPED_TEST_SUITE(SlotServer, Machines);

} // namespace

TYPED_TEST(SlotServer, SendsWhatTheClientValuesAlike)
{
    this->server.initialize_1(0.9f, 1, 20, 20);
    std::set<int> fullKinds;
    int bonusGames = 0;
    for (int round = 0; round < 30000; ++round) {
        // Even rounds use the player's draw and odd ones the robot's, so both are held to the same
        // decoding.
        const Slot::Spin spin =
            round % 2 == 0 ? this->server.play(kBet, true, kTopLevel, 0, 50000) : this->server.playRoboot(kBet, 0);
        const Slot::WinResult shown = this->shown(spin.word);
        ASSERT_EQ(shown.win, spin.result.win);
        ASSERT_EQ(shown.fullKind, spin.result.fullKind);
        ASSERT_EQ(shown.bonusCount, spin.result.bonusCount);

        const Slot::BonusGame game = this->server.playBonus(kBet, spin.result.bonusCount);
        ASSERT_EQ(Slot::brn2bonus(game.words, kBet, shown.bonusCount), game.result);
        fullKinds.insert(shown.fullKind);
        bonusGames += shown.bonusCount;
    }
    EXPECT_GE(fullKinds.size(), 10);
    EXPECT_GT(bonusGames, 1000);
}

TYPED_TEST(SlotServer, GivesFullAndBonusBoardsOnlyWhenItMeansTo)
{
    // The two zeros switch off chance full boards and bonus games, which the 20s in the test above
    // let through. The calls that ask for such a board still have to deliver it.
    this->server.init(0.9f, 1, 0, 0);
    for (int round = 0; round < 5000; ++round) {
        // The payout alternates between 0 and 99999 against a stake of 50000, so the rule holds
        // for players far behind and far ahead.
        const Slot::WinResult plain = this->server.play(kBet, true, kTopLevel, round % 2 * 99999, 50000).result;
        ASSERT_EQ(plain.fullKind, Slot::kNotFull);
        ASSERT_EQ(plain.bonusCount, 0);
        ASSERT_GE(this->shown(this->server.playWinBonus(kBet).word).bonusCount, 1);
    }
    for (int kind = Slot::kAllThings; kind <= Slot::kAllWild; ++kind)
        EXPECT_EQ(this->shown(this->server.playWinFull(kBet, kind).word).fullKind, kind);
    EXPECT_THROW(this->server.playWinFull(kBet, Slot::kFullKindCount), std::out_of_range);
}

TYPED_TEST(SlotServer, SteersTheReturnToItsTarget)
{
    int64_t payout = 0;
    int64_t stake = 0;
    for (int round = 0; round < 200000; ++round) {
        // Nothing is initialised here, so the target is the one the server starts with. The bonus
        // win has to go into the payout as well, or the server would steer by too low a return.
        const Slot::WinResult result = this->server.play(kBet, true, 0, payout, stake).result;
        payout += result.win + this->server.playBonus(kBet, result.bonusCount).result.total;
        stake += kBet;
    }
    EXPECT_NEAR(Slot::GetPlayerRate(payout, stake), 0.9, 0.02);
}

TEST(SlotSums, ShrinkInWholeHundredsOfMillions)
{
    using Sums = std::pair<int64_t, int64_t>;
    const std::pair<Sums, Sums> cases[] = {
        {{250'000'000, 300'000'000}, {160'000'000, 200'000'000}},
        {{199'999'999, 900'000'000}, {199'999'999, 900'000'000}},
        {{9'000'000'000'000'000, 9'000'000'000'000'000}, {900'000'090'000'000, 100'000'000}},
    };
    // The smaller sum sets how many hundreds of millions go, and one is kept: 250 and 300 million
    // lose one step, 100 million of stake and 90 million of payout. With 199'999'999 there is no
    // step to take. The pair is a copy, so updateSum can change it in place.
    for (auto [sums, expected] : cases) {
        SHPlaying::Server().updateSum(sums.first, sums.second);
        EXPECT_EQ(sums, expected);
    }
}

TEST(SlotPools, PayAQuarterOrAHalf)
{
    SHPlaying::BigJP big;
    big.init(72, 10, 1000.7);
    EXPECT_EQ(big.collect(), 250);
    // The pool loses the exact quarter, 250.175, while the player gets the whole 250.
    EXPECT_DOUBLE_EQ(big.pool(), 750.525);
    EXPECT_THAT(big.threshold() - big.pool(), testing::AllOf(testing::Ge(0), testing::Le(1440.001)));

    YZMPlaying::LitJP small;
    small.init(72, 0, 10, 1000.7);
    EXPECT_EQ(small.collect(), 500);
    EXPECT_DOUBLE_EQ(small.pool(), 500.35);
}

// A base of 0 leaves a pool always due.
TEST(SlotPools, OfTheWaterMarginGoToAPlayerWhoIsBehind)
{
    SHPlaying::LitJP small;
    small.init(0, 0, 0, 1);
    // 97000 is 97 per cent of 99000 plus the bet of 1000, the highest payout that still wins here.
    // One coin more loses, unless the last argument is true.
    EXPECT_TRUE(small.play(1000, 0, 97000, 99000, false));
    EXPECT_FALSE(small.play(1000, 0, 97001, 99000, false));
    EXPECT_TRUE(small.play(1000, 0, 97001, 99000, true));
    // The pool starts at 1 and grows with the lost play too, so it ends just under 61 and is cut
    // to 60. A won play takes nothing out.
    EXPECT_EQ(static_cast<int>(small.pool()), 60) << "three bets feed a hair under 60";

    velk::Random random(82);
    SHPlaying::BigJP big(random);
    big.init(0, 0, 1);
    for (const auto& [level, expected] : {std::pair{-1, 400}, {0, 400}, {2, 1600}, {3, 2000}, {4, 400}}) {
        int wins = 0;
        for (int spin = 0; spin < 2000; ++spin)
            wins += big.play(kBet, level, 0, 0, 99000, false);
        // Levels 2 and 3 win 80 and 100 per cent of the time, the others 20. At 20 per cent the
        // standard deviation is about 18, so 60 leaves more than three of them.
        EXPECT_NEAR(wins, expected, 60) << "level " << level;
    }
}

TEST(SlotPools, OfTheThreeBoardSlotAreDampedForAPlayerWhoIsAhead)
{
    YZMPlaying::BigJP big;
    big.init(0, 0, 1);
    EXPECT_TRUE(big.play(1000, 0, kTopLevel, 5000, 5000));
    // The three plays feed 20, then 1, then 40 from equal bets of 1000.
    EXPECT_NEAR(big.pool(), 21, 1e-4);
    EXPECT_FALSE(big.play(1000, 0, kTopLevel + 9, 900000, 0));
    EXPECT_NEAR(big.pool(), 22, 1e-4);
    EXPECT_FALSE(big.play(1000, 0, 0, 0, 900000));
    EXPECT_NEAR(big.pool(), 62, 1e-4);

    YZMPlaying::LitJP small;
    small.init(0, 0, 0, 1);
    EXPECT_TRUE(small.play(kBet, 0, 11000, 0));
    EXPECT_FALSE(small.play(kBet, 0, 12000, 0));
    small.init(0, 1, 0, 1);
    // Only the second argument of init differs from the setup above, and it stops even a player
    // who has staked 900000 and won nothing.
    EXPECT_FALSE(small.play(kBet, 0, 0, 900000));
}
