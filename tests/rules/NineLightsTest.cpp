/*
 * Compares the pays of fixed results with known figures, then has the server draw results that the
 * client must accept and value alike. A result is a lit cell, a special, a second cell and an
 * extra number, whose meaning depends on the special: it can be a seed for further cells or the
 * length of a train. isValid guards the client's play, which answers an unsuitable result with an
 * empty win and does not throw.
 */
#include "Rules/NLServer.h"
#include "rules/Bets.h"

#include <gmock/gmock.h>

using namespace NLPlaying;
using testing::ElementsAre;

TEST(NineLights, PaysEachResultType)
{
    // These are the cells that seed 12345 lights in the cases below. The four cells there pay only
    // three areas, at the single price, so an area that is hit twice is paid once.
    EXPECT_THAT(Client::Get4Sea(12345), ElementsAre(2, 8, 15, 22));
    EXPECT_THAT(Client::Get9Lotus(12345), ElementsAre(2, 4, 8, 13, 15, 19, 22, 24, 25));

    const struct {
        PlayResult result;
        unsigned char payType;
        WinInfo wins;
    } cases[] = {
        {{13, 99, 99, 99}, 1, {onAreas({{0, 50}})}},
        {{1, 0, 0, 0}, 3, {onAreas({{11, 460}})}},
        {{0, 8, 0, 12345}, 0, {onAreas({{7, 350}, {9, 130}, {11, 460}})}},
        {{7, 9, 1, 10}, 1, {onAreas({{11, 400}}), 100}},
        {{14, 2, 0, 0}, 1, {{50, 80, 150, 310, 60, 100, 170, 350, 70, 110, 200, 400}}},
        {{14, 11, 0, 12345}, 0, {{50, 80, 0, 0, 0, 0, 170, 350, 80, 130, 230, 460}}},
        {{21, 4, 0, 3}, 2, {onEveryArea(30)}},
        {{21, 13, 2, 0}, 2, {onAreas({{4, 70}, {5, 110}, {6, 200}, {7, 400}})}},
        {{0, 6, 5, 4}, 0, {onAreas({{6, 170}, {2, 140}, {9, 130}, {5, 100}})}},
        {{0, 14, 27, 2}, 0, {onAreas({{0, 50}, {11, 460}})}},
        {{0, 6, 7, 1}, 0, {onAreas({{9, 130}})}},
        {{0, 6, 5, 0}, 0, {}},
        {{7, 7, 8, 0}, 0, {onAreas({{1, 80}, {5, 100}, {9, 130}})}},
        {{7, 15, 3, 0}, 0, {onAreas({{3, 280}, {7, 350}, {11, 460}})}},
    };
    // Some cells settle the result alone: with cell 13 the three values of 99 are neither checked
    // nor used. A train of length 0 is valid too and pays nothing.
    for (const auto& c : cases) {
        EXPECT_TRUE(isValid(c.result)) << "case " << &c - cases;
        EXPECT_EQ(Client::play(c.result, c.payType, onEveryArea(10)), c.wins) << "case " << &c - cases;
    }
}

TEST(NineLights, RejectsCellsThatDoNotSuitTheResult)
{
    const PlayResult bad[] = {{28, 0, 1, 1}, {UINT32_MAX, 0, 1, 1}, {0, 16, 1, 1}, {0, 1, 28, 1}, {0, 6, 28, 1},
                              {0, 1, 7, 1},  {0, 5, 14, 1},         {0, 7, 21, 1}, {0, 15, 0, 1}};
    // The first five have a number out of range. The others put the second cell on 0, 7, 14 or 21,
    // which these specials refuse, although special 6 may start a train on 7.
    for (const PlayResult& result : bad) {
        EXPECT_FALSE(isValid(result)) << "case " << &result - bad;
        EXPECT_EQ(Client::play(result, 0, onEveryArea(10)), WinInfo{}) << "case " << &result - bad;
    }

    const PlayResult endless{0, 6, 1, UINT32_MAX};
    EXPECT_FALSE(isValid(endless));
    // trainCells has its own bound, so even a length that isValid refuses ends after
    // kAnimalCellCount cells.
    EXPECT_EQ(trainCells(endless.pos2, endless.extra).size(), kAnimalCellCount);
}

TEST(NineLightsServer, BooksWhatTheClientPays)
{
    velk::Random random(31);
    Server server(random);
    server.initialize_1(0.9f, 1, 1, 4);
    // Taken after initialize_1, so the opening total is already in it and only the rounds have to
    // match.
    double paid = server.paidTotal();
    std::set<int> types;
    for (int round = 0; round < 20000; ++round) {
        const unsigned payType = server.getNewPayType();
        const BetInfo bets = betsOfRound(round);
        const PlayResult result = server.play(bets, payType);
        ASSERT_TRUE(isValid(result));

        const WinInfo wins = Client::play(result, payType, bets);
        ASSERT_EQ(server.playEachPlayer(result, bets, payType, true), wins);
        ASSERT_EQ(server.playEachPlayer(result, bets, payType, false), wins);
        // Added once a round although playEachPlayer runs twice, so the server may book the win
        // only once.
        paid += wins.total();
        types.insert(Client::GetResultType(result.pos, result.special));
    }
    EXPECT_EQ(server.paidTotal(), paid);
    EXPECT_THAT(types, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_NEAR(server.paidTotal() / server.betTotal(), 0.9, 0.01);
}

TEST(NineLightsServer, GivesAForcedTypeAndTimesItsShow)
{
    velk::Random random(32);
    Server server(random);
    const int seconds[] = {70, 50, 55, 90, 55, 55, 40, 55, 55, 30};
    // The seconds are listed in the order of the types. A train adds 3 for each unit of its extra
    // number, so a length of 4 would add 12. No settling call is needed between these draws.
    for (int type = kFourCells; type <= kNormal; ++type) {
        const PlayResult result = server.play(onEveryArea(10), 0, type);
        EXPECT_TRUE(isValid(result));
        EXPECT_EQ(Client::GetResultType(result.pos, result.special), type);
        EXPECT_EQ(Server::getDelay(result), seconds[type] + (type == kTrain ? 3 * result.extra : 0));
    }
    EXPECT_THROW(server.play({}, 0, kNormal + 1), std::out_of_range);
}
