/*
 * Checks the pay table, the pays of fixed results and the server's draws for a ring of lamps with
 * a separate shark lamp. A pay type gives the prices, the first lamp pays its animal and that
 * animal's group, and the second lamp pays only if it shows a shark. The long server test then
 * plays random bets on both sides and follows the paid total.
 */
#include "Rules/SharkServer.h"
#include "rules/Bets.h"

#include <gmock/gmock.h>

using namespace SharkPlaying;
using testing::ElementsAre;

TEST(Shark, PayTypeChoosesTheRowAndRaisesTheGoldenShark)
{
    EXPECT_THAT(PayTable(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2));
    // The last price but two is the golden shark's. At the tested values it fits 24 + 3 * (payType
    // / 8) in whole numbers: 24 + 3 * 2 = 30 for 19, and 24 + 3 * 31 = 117 for 255.
    EXPECT_THAT(Client::payTable(19), ElementsAre(4, 6, 24, 24, 4, 6, 24, 24, 24, 30, 2, 2));
    EXPECT_EQ(Client::payTable(6), Client::payTable(0));
    EXPECT_THAT(Client::payTable(255), ElementsAre(6, 8, 8, 12, 6, 8, 8, 12, 24, 117, 2, 2));
}

TEST(Shark, PaysTheAnimalItsGroupAndTheShark)
{
    const BetInfo bets =
        onAreas({{0, 1}, {7, 10}, {kSilverShark, 3}, {kGoldenShark, 5}, {kAllBirds, 7}, {kAllBeasts, 50}});
    const struct {
        PlayResult result;
        WinInfo win;
    } cases[] = {
        {{2, kNoShark}, {220, 76, 220, 0, 0, false, false, 7, 0}},
        {{16, 4}, {92, 76, 20, 72, 0, false, true, 0, kSilverShark}},
        {{19, 14}, {349, 76, 14, 135, 200, true, true, 1, kGoldenShark}},
        {{2, 5}, {220, 76, 220, 0, 0, false, false, 7, 6}},
    };
    // The stakes add up to 76. In the third case the birds pay 7 * 2 = 14, the golden shark 5 * 27
    // = 135 and the jackpot 5 * 40 = 200, together 349. In the last one the second lamp is no
    // shark, so it adds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(Client::play(c.result, bets, 8, 40), c.win) << "case " << &c - cases;
}

TEST(Shark, RejectsLampsPastTheRing)
{
    // kNoShark is accepted only as the second lamp. A refused result still reports the stake, 12
    // areas * 10 = 120.
    for (const PlayResult result : {PlayResult{28, kNoShark}, PlayResult{kNoShark, 0}, PlayResult{2, 28}}) {
        EXPECT_FALSE(isValid(result));
        EXPECT_EQ(Client::play(result, onEveryArea(10), 0, 40), WinInfo{.totalBet = 120});
    }
}

TEST(SharkServer, DrawsEveryLampOfASpeciesAndNoOther)
{
    velk::Random random(41);
    std::set<int> lamps;
    // Going round the species gives each one many draws, enough for the set to fill up with the
    // whole ring.
    for (int draw = 0; draw < 1000; ++draw) {
        const int species = draw % kSpeciesCount;
        const int lamp = GetRandomPosFor(species, random);
        ASSERT_EQ(SpeciesInRoundPos.at(lamp), species);
        lamps.insert(lamp);
    }
    EXPECT_EQ(lamps.size(), kRingSize);
}

TEST(SharkServer, BooksWhatTheClientPays)
{
    velk::Random random(42);
    Server server(random);
    server.initialize_1(1, 1, 1, 1);
    EXPECT_EQ(server.getLog(), "1-1+88+406=10000");

    int64_t paid = 1;
    std::set<int> types;
    for (int round = 0; round < 20000; ++round) {
        const uint8_t payType = server.getNewPayType();
        const int jpTimes = server.getPersonalJPTimes();
        BetInfo bets;
        RandBet(bets, 10, 90, random);
        const PlayResult result = server.play(bets, payType);

        const WinInfo win = Client::play(result, bets, payType, jpTimes);
        ASSERT_EQ(server.playEachPlayer(result, bets, payType, jpTimes, false), win);
        // The species sits in the low four bits, and a shark adds 16, or 32 with the jackpot:
        // species 1 with both gives 33.
        ASSERT_EQ(Server::getHistoryNo(result), win.animalSpecies + 16 * (win.hasShark + win.hasJackpot));
        paid += win.totalWin;
        types.insert(Server::getResultType(result));
    }
    EXPECT_EQ(server.paidTotal(), paid);
    EXPECT_THAT(types, ElementsAre(kPlain, kWithSilverShark, kWithGoldenShark));

    for (const int type : types)
        EXPECT_EQ(Server::getResultType(server.play({}, 0, type)), type);
}
