/*
 * Tests the card game by comparing the fast hand rating with a slow one over all hands, then
 * builds on it for settling, dealing and the jackpot. A card is a number from 0 to 51 with its
 * face in card / 4. A deal is 25 cards, five for the banker and then five for each of four areas.
 * The deck is static and shared by the servers, so its state outlives a test.
 */
#include "Rules/CowDeals.h"
#include "Rules/NNPLaying.h"

#include <gmock/gmock.h>

using namespace NNPLaying;
using testing::ElementsAre;

namespace {

/// The rules as a player would apply them, to cards in rising order: try every three.
Type valueByBruteForce(const uint8_t* cards)
{
    int face[kHandSize];
    int value[kHandSize];
    int total = 0;
    for (int i = 0; i < kHandSize; ++i) {
        // Faces run from 1 to 13, four cards each, so card 51 is 51 / 4 + 1 = 13. Those above 10
        // count as 10.
        face[i] = cards[i] / 4 + 1;
        value[i] = face[i] < 10 ? face[i] : 10;
        total += value[i];
    }

    const int top = cards[4];
    // This check comes before four of a kind, so 0, 1, 2, 3, 5 is five small with a total of 6.
    if (face[4] <= 4 && total <= 10)
        return {kFiveSmall, total, top};
    if (face[0] >= 11)
        return {kFiveFaces, 0, top};
    // In rising order the odd card is the last or the first, so the middle card belongs to the
    // four in both cases.
    if (face[0] == face[3] || face[1] == face[4])
        return {kFourOfAKind, face[2], top};
    for (int a = 0; a < kHandSize; ++a) {
        for (int b = a + 1; b < kHandSize; ++b) {
            for (int c = b + 1; c < kHandSize; ++c) {
                const int three = value[a] + value[b] + value[c];
                const int points = (total - three) % 10;
                // The first three that fits is enough: taking away a multiple of 10 leaves the
                // same last digit whichever three it is. K Q J 3 4 totals 37, and without the 30
                // it has 7 points.
                if (three % 10 == 0)
                    return {points == 0 ? kCowCow : kCow, points, top};
            }
        }
    }
    return {kNoCow, 0, top};
}

/// Steps to the next hand in rising order; false after the last.
bool nextHand(uint8_t* cards)
{
    int i = kHandSize - 1;
    // Place i can rise to 47 + i. From 0, 1, 2, 3, 51 the last place is full, so the fourth card
    // becomes 4 and the last restarts at 5.
    while (i >= 0 && cards[i] == kDeckSize - kHandSize + i)
        --i;
    if (i < 0)
        return false;
    for (++cards[i++]; i < kHandSize; ++i)
        cards[i] = cards[i - 1] + 1;
    return true;
}

// clang-format off
const Cards kDeal = {
    48, 44, 40, 10, 13, // the banker: K Q J 3 4, cow 7
    36, 37, 38, 4, 16,  // 10 10 10 2 5: cow 7 with a lower top card
    51, 45, 41, 11, 14, // K Q J 3 4: cow 7 with a higher one
    0, 1, 2, 3, 5,      // five small
    20, 21, 24, 25, 29, // 6 6 7 7 8: cow 4
};
// clang-format on

} // namespace

TEST(Cow, RanksAndPaysHands)
{
    const struct {
        Cards cards;
        Type type;
        int pay;
    } rising[] = {
        {{0, 1, 8, 36, 51}, {kNoCow, 0, 51}, 1},          {{0, 4, 8, 12, 13}, {kCow, 4, 13}, 1},
        {{36, 40, 44, 0, 16}, {kCow, 6, 44}, 1},          {{36, 40, 44, 4, 16}, {kCow, 7, 44}, 2},
        {{36, 40, 45, 4, 16}, {kCow, 7, 45}, 2},          {{4, 8, 16, 12, 17}, {kCow, 9, 17}, 2},
        {{36, 40, 44, 48, 49}, {kCowCow, 0, 49}, 3},      {{0, 1, 16, 2, 3}, {kFourOfAKind, 1, 16}, 4},
        {{48, 49, 0, 50, 51}, {kFourOfAKind, 13, 51}, 4}, {{40, 41, 42, 43, 44}, {kFiveFaces, 0, 44}, 1},
        {{0, 4, 8, 1, 5}, {kFiveSmall, 9, 8}, 6},
    };
    // Hands are listed from weakest to strongest, and a default Type must rank below the first.
    // Pay does not follow rank: five faces beats four of a kind but pays 1 instead of 4.
    Type weaker;
    for (const auto& hand : rising) {
        const Type type = _GetType(hand.cards);
        EXPECT_EQ(type, hand.type) << "case " << &hand - rising;
        EXPECT_EQ(type.getPay(), hand.pay) << "case " << &hand - rising;
        EXPECT_TRUE(type > weaker && !(weaker > type)) << "case " << &hand - rising;
        weaker = type;
    }
}

TEST(Cow, AgreesWithBruteForceOnEveryHand)
{
    uint8_t cards[kHandSize] = {0, 1, 2, 3, 4};
    uint8_t mixed[kHandSize] = {};
    // A view of mixed, so it shows the new cards in each pass.
    const std::span<const uint8_t> hand(mixed);
    int hands = 0;
    do {
        // Steps of 2 around 5 places reach each place once, so the cards are only reordered, and
        // the start moves with every hand. The rating must not depend on the order.
        for (int i = 0; i < kHandSize; ++i)
            mixed[(2 * i + hands) % kHandSize] = cards[i];
        // Stops at the first mismatch, since a wrong rule could fail on a great many hands.
        if (_GetType(hand) != valueByBruteForce(cards))
            FAIL() << testing::PrintToString(Cards(hand.begin(), hand.end()));
        ++hands;
    } while (nextHand(cards));
    // The number of ways to choose 5 cards of 52, which also proves that nextHand() skipped none.
    EXPECT_EQ(hands, 2'598'960);
}

TEST(Cow, SettlesEachAreaAgainstTheBankerAndChargesOnlyANetWin)
{
    Server server;
    server.init(50, 0);
    const Res res = Server::getResult(kDeal);
    // The stronger hand sets the factor: the banker's cow 7 takes 2 from the first and last areas,
    // the equal cow 7 with the higher top card wins 2, and five small wins 6.
    EXPECT_THAT(res.multipliers, ElementsAre(-2, 2, 6, -2));
    EXPECT_TRUE(Server::isDrop(res, kDeal));

    // -200 + 20 + 510 - 10 = 320, and 50 per thousand of that is 16. The second bet loses 300 in
    // total and is not charged, although one of its areas wins.
    EXPECT_EQ(server.getWin(res, {100, 10, 85, 5}), (WinInfo{{-200, 20, 510, -10}, 320, 16}));
    EXPECT_EQ(server.getWin(res, {200, 50, 0, 0}), (WinInfo{{-400, 100, 0, 0}, -300, 0}));
}

TEST(Cow, RejectsWhatIsNoDeal)
{
    Cards withoutCard = kDeal;
    withoutCard[17] = kDeckSize;
    for (const Cards& deal : {Cards(), Cards(24), Cards(26), withoutCard}) {
        EXPECT_FALSE(isValid(deal));
        EXPECT_THROW(Server::getResult(deal), std::out_of_range);
    }
    EXPECT_THROW(_GetType(Cards{20, 30, 40, 50}), std::out_of_range);
    EXPECT_THROW(_GetType(Cards{0, 1, 2, 3, 255}), std::out_of_range);
    // An empty hand is the one wrong size that gets a rating instead of an exception.
    EXPECT_EQ(_GetType({}), (Type{kFiveSmall, 0, 0}));
}

TEST(CowServer, DealsFromOneDeckWhatAClientSettlesAlike)
{
    velk::Random random(51);
    Server server(random);
    Server client;
    server.init(50, 1000);
    for (int round = 0; round < 5000; ++round) {
        // The client starts with a jackpot of 0 and the server with 1000, so settling must not
        // depend on it.
        client.init(50, 0);
        const Cards deal = server.play();
        ASSERT_TRUE(isValid(deal));
        ASSERT_EQ(std::set(deal.begin(), deal.end()).size(), kDealSize);

        const Bet bets = {round, 100, 0, 7};
        ASSERT_EQ(client.getWin(client.getResult(deal), bets), server.getWin(server.getResult(deal), bets));
    }
    // Dealing must leave the shared deck complete, however many rounds were played.
    EXPECT_EQ(sDeck.size(), kDeckSize);
}

TEST(CowServer, JackpotTakesAQuarterAndPaysHalf)
{
    Server server;
    // 407 / 4 gives 101 in whole numbers. Half of that, rounded down, is 50, which leaves 51.
    server.updateJP(407);
    EXPECT_EQ(server.dropJP(), 50);
    EXPECT_EQ(server.jackpot(), 51);
}

TEST(CowServer, AForcedDealIsOfItsKindAndOfTwentyFiveCardsOfTheDeck)
{
    velk::Random random(5);
    Server server(random);
    server.init(50, 1000);
    // A multiplier below 0 is an area that lost to the banker, one above 0 an area that won.
    const struct {
        int kind;
        std::function<bool(const Res&)> holds;
    } cases[] = {
        {kBankerSweeps,
         [](const Res& res) { return std::ranges::all_of(res.multipliers, [](int8_t m) { return m < 0; }); }},
        {kHandsSweep,
         [](const Res& res) { return std::ranges::all_of(res.multipliers, [](int8_t m) { return m > 0; }); }},
        {kJackpotDeal, [](const Res& res) { return std::ranges::count(res.areas, kFiveSmall, &Type::type) > 0; }},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 50; ++round) {
            const Cards deal = dealOfKind(server, random, c.kind);
            ASSERT_TRUE(isValid(deal)) << c.kind;
            ASSERT_EQ(std::set(deal.begin(), deal.end()).size(), kDealSize) << c.kind;
            ASSERT_TRUE(c.holds(Server::getResult(deal))) << c.kind;
        }
    }
}
