/*
 * Shoots at fish on two servers with different ideas of luck and checks them with the same typed
 * tests. Both tables offer hit() with one signature; kill() repeats it until the fish dies, and
 * killRate() measures how often it does. Killed ids go into the settled set, which hit() passes to
 * the server, so a fish pays once. The remaining tests cover the luck formula and the robots' own
 * chances.
 */
#include "Rules/Fish2Server.h"
#include "Rules/Fish3Server.h"

#include <gmock/gmock.h>

using Fish2::Outcome;

namespace {

constexpr int kBet = 100;

/// One player at each of the two servers, behind the same call.
struct SteeredTable {
    // Declared before the server, which is built from it.
    velk::Random random{61};
    Fish2Playing::Fish2Server server{random};
    Fish2Playing::PlayerState state;
    std::set<unsigned> settled;

    // A rate of 0.5 against totals of twice that: the luck is at its least, 0.2.
    static constexpr double kLuck = 0.2;
    SteeredTable() { server.initialize_1(0.5f, 0, 50, 1, 0, 0, 0); }

    Outcome hit(unsigned id, int kind, int64_t value = 0, const std::vector<unsigned>& linked = {})
    {
        return server.play(id, kind, kBet, value, linked, 0, 0, settled, state);
    }
};

struct SwingingTable {
    velk::Random random{62};
    Fish3Playing::Fish3Server server{random};
    int mode = Fish3Playing::kTight;
    std::set<unsigned> settled;

    static constexpr double kLuck = 0.9;
    // The mode starts tight and the totals are passed as 0, which holds the luck at 0.9.
    SwingingTable() { server.initialize_1(1, 0, 50); }

    Outcome hit(unsigned id, int kind, int64_t value = 0, const std::vector<unsigned>& linked = {})
    {
        return server.play(id, kind, kBet, value, linked, 0, 0, mode, settled, 15, 0, 0);
    }
};

template <typename Table>
struct FishServer : testing::Test, Table {
    // Stops after 100,000 shots, so a fish that cannot die gives an outcome that is not killed
    // instead of an endless loop.
    Outcome kill(unsigned id, int kind, int64_t value = 0, const std::vector<unsigned>& linked = {})
    {
        Outcome outcome;
        for (int shot = 0; shot < 100000 && !outcome.killed(); ++shot)
            outcome = this->hit(id, kind, value, linked);
        return outcome;
    }

    double killRate(int kind, int64_t value)
    {
        constexpr unsigned kShots = 30000;
        int kills = 0;
        for (unsigned shot = 0; shot < kShots; ++shot) {
            // Each measurement counts its ids from 0 again, so fish killed in an earlier one would
            // otherwise be refused.
            this->settled.clear();
            kills += this->hit(shot, kind, value).killed();
        }
        return static_cast<double>(kills) / kShots;
    }
};

using Tables = testing::Types<SteeredTable, SwingingTable>;
TYPED_TEST_SUITE(FishServer, Tables);

} // namespace

TYPED_TEST(FishServer, PaysWhatTheClientsTableSays)
{
    unsigned id = 0;
    for (const auto& fish : Fish2Playing::FishInfo) {
        // Fish without a base pay are passed over here, since a win in whole bets cannot be
        // checked against the table for them.
        for (int kills = 0; kills < 5 && fish.basePay > 0; ++kills) {
            const int64_t win = this->kill(++id, fish.kind).win;
            EXPECT_EQ(win % kBet, 0);
            EXPECT_GE(win / kBet, fish.basePay);
            // The range is the number of possible pays, so a fish with range 0 still has one, its
            // base pay.
            EXPECT_LT(win / kBet, fish.basePay + std::max(fish.range, 1));
        }
    }
    EXPECT_EQ(this->kill(++id, Fish2::kTicketFish), (Outcome{.flag = 1}));
    EXPECT_EQ(this->kill(++id, Fish2::kHalfScreenBomb, 700), (Outcome{.win = 700}));
    // The chance is luck divided by pay: 0.2 / 10 = 0.02 at one table and 0.9 / 10 = 0.09 at the
    // other.
    EXPECT_NEAR(this->killRate(10, 0), TypeParam::kLuck / 10, 0.005);
}

TYPED_TEST(FishServer, PaysAFishAndThoseLinkedToItOnce)
{
    ASSERT_TRUE(this->kill(7, Fish2::kFullScreenBomb, 500, {8, 9}).killed());
    // A settled fish must be refused before any draw, otherwise repeated shots at it would change
    // the results of later ones.
    const auto before = this->random.state();
    for (const unsigned id : {7, 8, 9})
        EXPECT_FALSE(this->kill(id, 0).killed());
    EXPECT_EQ(this->random.state(), before);

    for (unsigned id = 10; id < 72; ++id)
        this->kill(id, 0);
    // Three ids and 62 more make 65. The set keeps 64 and drops the smallest, 7.
    EXPECT_EQ(this->settled.size(), 64);
    EXPECT_EQ(*this->settled.begin(), 8);
}

TYPED_TEST(FishServer, BombsAreCappedAndEmptyOrUnknownTargetsWinNothing)
{
    // Luck over a pay of 2 would be 0.1 and 0.45, so at both tables the limit of 1 in 30 decides.
    EXPECT_NEAR(this->killRate(Fish2::kFullScreenBomb, 2 * kBet), 1.0 / 30, 0.004);
    EXPECT_EQ(this->killRate(Fish2::kFullScreenBomb, 0), 0);
    EXPECT_EQ(this->killRate(Fish2::kKindCount, kBet), 0);
    EXPECT_EQ(this->killRate(-1, kBet), 0);
}

TEST(Fish2Server, LuckFollowsTheTotalsWhichShrinkInWholeUnits)
{
    Fish2Playing::Fish2Server server;
    server.initialize_1(0.9f, 0, 0, 1, 0, 0, 0);
    EXPECT_NEAR(server.getLucky(790000, 900000), 1.5, 0.001);
    EXPECT_NEAR(server.getLucky(810000, 900000), 1 / 1.5, 0.001);
    // The luck stays between 0.2 and 2, also when one of the totals is 0.
    EXPECT_EQ(server.getLucky(0, 900000), 2.0f);
    EXPECT_EQ(server.getLucky(900000, 0), 0.2f);

    int64_t payout = 3'500'000'000;
    int64_t stake = 4'100'000'000;
    // The stake falls by 2,000,000,000 and the payout by 0.9 of that, 1,800,000,000. The distance
    // to the target, 0.9 * stake - payout, is 190,000,000 before and after, so shrinking does not
    // move the luck's aim.
    server.updateSum(payout, stake);
    EXPECT_EQ(payout, 1'700'000'000);
    EXPECT_EQ(stake, 2'100'000'000);
}

TEST(FishRobots, KillAtOneChanceInThePayAndMoreForAVip)
{
    // A pay of 50 means a chance of 0.02, which rises from kind 10 to 11, from 15 to 16 and from
    // 20 to 21. Kind 27 gives a flag instead of money and needs no pay, while kind 5 cannot be
    // killed without one.
    const struct {
        int kind;
        int pay;
        double chance;
        Outcome outcome;
    } cases[] = {
        {10, 50, 0.02, {0, 5000}}, {11, 50, 0.04, {0, 5000}},
        {15, 50, 0.04, {0, 5000}}, {16, 50, 0.05, {0, 5000}},
        {20, 50, 0.05, {0, 5000}}, {21, 50, 0.15, {0, 5000}},
        {27, 0, 0.01, {1, 0}},     {24, 50, 0, {}},
        {26, 50, 0, {}},           {5, 0, 0, {}},
    };
    constexpr int kShots = 100000;
    velk::Random random(63);
    for (const auto& c : cases) {
        int kills = 0;
        for (int shot = 0; shot < kShots; ++shot) {
            const Outcome outcome = Fish2::Play(c.kind, c.pay, kBet, 10, random);
            if (outcome.killed()) {
                ASSERT_EQ(outcome, c.outcome);
                ++kills;
            }
        }
        // The tolerance is a tenth of the chance, so where the chance is 0 a single kill fails the
        // test.
        EXPECT_NEAR(static_cast<double>(kills) / kShots, c.chance, c.chance / 10) << "kind " << c.kind;
    }
}
