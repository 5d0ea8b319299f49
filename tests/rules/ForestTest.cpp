/*
 * Checks how the client reads a round against fixed figures, then lets the server draw rounds and
 * compares the two sides. A seed gives the lamp colours, a result word picks one colour lamp and
 * one beast lamp, and a pay type sets the prices for the bets. The server tests also rely on an
 * order of calls: a draw opens a round, and checkWin with false as its last argument has to close
 * it before the next draw.
 */
#include "Rules/FPServer.h"
#include "rules/Bets.h"

#include <gmock/gmock.h>

using namespace FPPlaying;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Forest, LampsShowAllThreeColours)
{
    EXPECT_THAT(Client::getColorsType(12345),
                ElementsAre(0, 0, 1, 0, 0, 1, 1, 2, 1, 1, 2, 0, 2, 1, 1, 2, 1, 1, 1, 2, 0, 0, 1, 0));
    // The first 24 draws of this seed have no colour 2; these are the next 24.
    EXPECT_THAT(Client::getColorsType(2213),
                ElementsAre(0, 1, 2, 1, 0, 1, 0, 1, 2, 0, 0, 1, 2, 1, 2, 0, 0, 2, 1, 1, 1, 1, 2, 1));
}

TEST(Forest, DecodesAResultWordOrRefusesIt)
{
    const std::vector<int> colors = Client::getColorsType(12345);
    // The lowest byte is the kind, the next one the colour lamp, the third the beast lamp, and the
    // 0xff on top is ignored. Byte 0x07 picks lamp 7, which has colour 2 for this seed.
    EXPECT_EQ(Client::getResult(0xff'11'07'02, colors),
              (Result{.colorIndex = 7, .beastIndex = 17, .color = 2, .beast = 1, .special = kOneColor}));

    // Both indices are 24, one past the last lamp, so the message shows that the beast is checked
    // first.
    EXPECT_THAT([&] { Client::getResult(0x18'18'00, colors); },
                ThrowsMessage<std::out_of_range>(StrEq("Error Beast Index")));
    EXPECT_THAT([&] { Client::getResult(0x17'18'00, colors); },
                ThrowsMessage<std::out_of_range>(StrEq("Error Color Index")));
    EXPECT_THROW(Client::getResult(0, {}), std::out_of_range);
    EXPECT_THROW(Client::getPays(3), std::out_of_range);
}

TEST(Forest, PaysEachResultKind)
{
    const struct {
        Result result;
        unsigned payType;
        Rules::AreaAmounts wins;
    } cases[] = {
        {{.color = 2, .beast = 0, .special = kNormal}, 2, onAreas({{8, 40}})},
        {{.color = 0, .beast = 2, .special = kOneBeast}, 1, onAreas({{2, 170}, {6, 150}, {10, 200}})},
        {{.color = 1, .beast = 0, .special = kOneColor}, 0, onAreas({{4, 80}, {5, 110}, {6, 200}, {7, 350}})},
        {{.color = 1, .beast = 3, .special = kDouble}, 0, onAreas({{7, 700}})},
        {{.color = 1, .beast = 3, .special = 200}, 0, onAreas({{7, 350}})},
    };
    // With 10 on each area, a win divided by 10 is the price. The area is colour * 4 + beast, so
    // colour 1 with beast 3 is area 7; kDouble turns its 350 into 700, and the unknown kind 200
    // pays like a normal result.
    for (const auto& c : cases)
        EXPECT_EQ(Client::checkWin(c.result, Client::getPays(c.payType), onEveryArea(10)), WinInfo{c.wins});
}

TEST(Forest, HistoryByteHoldsColourBeastAndKind)
{
    EXPECT_EQ(Client::getHistory(0x2d), (History{.color = 2, .beast = 3, .special = kOneBeast}));
    EXPECT_EQ(Server::getHistoryNo({.color = 2, .beast = 3, .special = kOneBeast}), 0x2d);
    // A kind out of range is stored as 0 and not cut to its low two bits, which would leave 1 and
    // give 0x11.
    EXPECT_EQ(Server::getHistoryNo({.color = 1, .beast = 0, .special = 0xfd}), 0x10);
}

TEST(Forest, PrintsAResult)
{
    testing::internal::CaptureStdout();
    print(Result{7, 17, 2, 1, kDouble});
    print(WinInfo{onAreas({{1, 80}})});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Beast:17 1\nColor:7 2\nSpecail:3\nWin: 0 80 0 0 0 0 0 0 0 0 0 0\n");
}

TEST(ForestServer, BooksWhatTheClientPays)
{
    velk::Random random(21);
    Server server(random);
    server.initialize_1(0.9f, 1, 1, 3);
    // This has to equal the paid total that initialize_1 leaves, because the comparison after the
    // loop is exact.
    int64_t paid = 9000;
    std::set<int> kinds;
    for (int round = 0; round < 10000; ++round) {
        const unsigned payType = server.getPayNo();
        const uint32_t seed = server.getColorNo();
        const BetInfo bets = betsOfRound(round);
        const uint32_t word = server.getResultNo(seed, payType, bets);

        const Result shown = Client::getResult(word, Client::getColorsType(seed));
        const WinInfo wins = Client::checkWin(shown, Client::getPays(payType), bets);
        ASSERT_EQ(server.checkWin(Server::getResult(word, seed), payType, bets, false), wins);
        paid += Rules::sum(wins);
        kinds.insert(shown.special);
    }
    EXPECT_EQ(server.paidTotal(), paid);
    EXPECT_EQ(kinds.size(), kResultKindCount);
}

TEST(ForestServer, RefusesToDrawUntilTheLastRoundIsSettled)
{
    velk::Random random(22);
    Server server(random);
    const BetInfo bets = onEveryArea(10);
    EXPECT_THROW(server.getResultNo(5, 3, bets), std::out_of_range);

    // The refused pay type above opened no round, so this draw goes through.
    const Result result = Server::getResult(server.getResultNo(5, 0, bets, kDouble), 5);
    EXPECT_EQ(result.special, kDouble);
    // With true the win is worked out but the round stays open, as the next draw shows.
    server.checkWin(result, 0, bets, true);
    EXPECT_THAT([&] { server.getResultNo(5, 0, bets); }, ThrowsMessage<std::logic_error>(StrEq("E:")));

    server.checkWin(result, 0, bets, false);
    EXPECT_NO_THROW(server.getResultNo(5, 0, bets));
}
