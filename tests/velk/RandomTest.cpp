/*
 * Fixes the generator's output for given seeds, since other parties must arrive at the same
 * numbers. The keystream and the per-thread generator are then checked against those same
 * sequences.
 */
#include "velk/Clock.h"
#include "velk/Keystream.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>

#include <thread>

using namespace velk;

TEST(Random, GivesTheSequencesThatPeersExpect)
{
    const struct {
        uint32_t seed;
        uint32_t outputs[3];
    } cases[] = {{0, {1574944, 268744, 1109394980}},
                 {1, {1580064, 788952, 1176522276}},
                 {12345, {3678082602, 2205613350, 531395713}}};
    for (const auto& c : cases) {
        Random random(c.seed);
        for (const uint32_t output : c.outputs)
            EXPECT_EQ(random.next(), output) << c.seed;
    }
}

TEST(Random, ATrivialBoundDrawsNothing)
{
    Random random(12345);
    EXPECT_EQ(random.nextBelow(0), 0u);
    EXPECT_EQ(random.nextBelow(1), 0u);
    // The first draw for this seed is 3678082602, and its remainder by 1000 is 602, so the two
    // calls above used up nothing.
    EXPECT_EQ(random.nextBelow(1000), 602u);
    EXPECT_EQ(random.nextFloat(), 2205613350.0f * 0x1p-32f);
}

TEST(Random, EachThreadSeedsItsSharedGeneratorFromTheSeedSource)
{
    const auto firstDrawOfANewThread = [] {
        uint32_t draw = 0;
        std::thread([&] { draw = CasinoRandom.next(); }).join();
        return draw;
    };
    // Once the fixed seed is lifted, the seed comes from the clock, which this object holds at
    // 12345.
    const ManualClock clock(12345);
    Seed::fix(0);
    EXPECT_EQ(firstDrawOfANewThread(), 1574944u);
    Seed::fix(std::nullopt);
    EXPECT_EQ(firstDrawOfANewThread(), 3678082602u);
}

TEST(Keystream, RestartsFromTheInstalledSeedsOnEveryCall)
{
    Settings::install({.packagedDataSeeds = {2, 8, 16, 128}});
    unsigned char bytes[] = {0, 0, 0xFF};
    applyKeystream(bytes, sizeof bytes);
    // Zero bytes show the low byte of each output as it is, and 0xFF shows it inverted. These
    // seeds give the same sequence as `Random` with seed 0.
    EXPECT_THAT(bytes, testing::ElementsAre(1574944 & 0xFF, 268744 & 0xFF, ~1109394980 & 0xFF));
    // The bytes are combined by XOR, so a second pass restores them, but only if the stream starts
    // over.
    applyKeystream(bytes, sizeof bytes);
    EXPECT_THAT(bytes, testing::ElementsAre(0, 0, 0xFF));
}
