/*
 * Checks how a slot board and its bonus game are valued from the packed words that the client
 * receives. The helpers turn rows of text into a word and return only the valued result, so a test
 * reads like the board on the screen. Two clients share the board of five reels and nine lines,
 * and the third has a square board with eight lines. The bonus tests go from words to rounds and
 * back, then check the rules by which a drawn game ends.
 */
#include "Rules/SHPlaying.h"
#include "Rules/YZMPlaying.h"

#include <gmock/gmock.h>

using namespace Slot;
using testing::ElementsAre;
using LineWin = WinResult::LineWin;

namespace {

/// The word of a board that is written row by row, from the top. W is the wild.
uint64_t wordOf(const std::array<std::string_view, kRowCount>& rows)
{
    uint64_t word = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t reel = 0; reel < rows[row].size(); ++reel) {
            const uint64_t symbol = rows[row][reel] == 'W' ? kWild : rows[row][reel] - '0';
            // Four bits for each cell, reel by reel from the top, with the first cell lowest: the
            // bottom cell of the second reel is number 3 * 1 + 2 = 5 and moves up 20 bits.
            // Characters after '9' continue with 10, so ':' to '>' give 10 to 14.
            word |= symbol << 4 * (3 * reel + row);
        }
    }
    return word;
}

WinResult waterMargin(const std::array<std::string_view, kRowCount>& rows, int64_t bet)
{
    return SHPlaying::Client::makeResult(wordOf(rows), bet).result;
}

WinResult wide(const std::array<std::string_view, kRowCount>& rows, int64_t bet)
{
    return YZMPlaying::Client::makeResult(wordOf(rows), bet).result;
}

WinResult square(const std::array<std::string_view, kRowCount>& rows, int64_t bet)
{
    return YZMPlaying::Client33::makeResult(wordOf(rows), bet).result;
}

} // namespace

TEST(SlotLines, PayFromBothEndsWithWilds)
{
    const struct {
        std::string_view middleRow;
        int64_t win;
        int bonusCount;
        std::vector<LineWin> lines;
    } cases[] = {
        {"33244", 0, 0, {}},
        {"33W44", 170, 0, {{0, 3, 3, true, 70}, {0, 4, 3, false, 100}}},
        {"27777", 2000, 0, {{0, 7, 4, false, 2000}}},
        {"W5W55", 2000, 0, {{0, 5, 5, true, 2000}}},
        {"WWWW5", 2000, 2, {{0, 5, 5, true, 2000}}},
        {"23WWW", 200, 1, {{0, 3, 4, false, 200}}},
        {"WWWWW", 20000, 3, {{0, kWild, 5, true, 20000}}},
    };
    // The outer rows hold values past the symbols, so only the middle line can pay.
    for (const auto& c : cases) {
        // A bet of 98 on nine lines is 10 a line, and the rest is dropped. In 33W44 the wild
        // serves both ends and pays 70 + 100, while a line full of one symbol pays only once.
        // Three wilds side by side bring one bonus game, four bring two and five bring three.
        const WinResult expected{98, c.win, kNotFull, c.bonusCount, c.lines};
        EXPECT_EQ(waterMargin({"9:;<=", c.middleRow, ":;<=>"}, 98), expected) << c.middleRow;
        EXPECT_EQ(wide({"9:;<=", c.middleRow, ":;<=>"}, 98), expected) << c.middleRow;
    }
    EXPECT_THAT(waterMargin({"60123", "26415", "34652"}, 9).lines, ElementsAre(LineWin{3, 6, 3, true, 20}));
}

TEST(SlotLines, OnTheSquareBoardAreRowsColumnsAndDiagonals)
{
    EXPECT_EQ(square({"6W0", "1W2", "346"}, 16),
              (WinResult{16, 240, kNotFull, 0, {{4, 4, 3, true, 40}, {6, 6, 3, true, 200}}}));
    EXPECT_EQ(square({"WWW", "012", "567"}, 16), (WinResult{16, 400, kNotFull, 1, {{0, kWild, 3, true, 400}}}));
    // A bet of 7 over eight lines leaves 0 a line, so even three sevens win nothing.
    EXPECT_EQ(square({"777", "012", "567"}, 7).win, 0);
}

TEST(SlotFullBoards, AddToTheLinesOrReplaceThem)
{
    const struct {
        WinResult result;
        int kind;
        int64_t win;
        size_t lines;
        int bonusCount;
    } cases[] = {
        {waterMargin({"WWWWW", "WWWWW", "WWWWW"}, 9), kAllWild, 45000, 9, 27},
        {waterMargin({"W0000", "00W00", "00000"}, 9), kAllOneSymbol, 450, 9, 0},
        {waterMargin({"77777", "77777", "77777"}, 8), kAllOneSymbol + 7, 20000, 9, 0},
        {waterMargin({"00001", "12121", "21212"}, 9), kAllThings, 135 + 5, 1, 0},
        {waterMargin({"34534", "34534", "34534"}, 9), kAllPeople, 450, 0, 0},
        {waterMargin({"03030", "03030", "03030"}, 9), kNotFull, 0, 0, 0},
        {wide({"03030", "03030", "03030"}, 9), kAllThings, 135, 0, 0},
        {wide({"56756", "56756", "56756"}, 9), kAllPeople, 450, 0, 0},
        {square({"WWW", "WWW", "WWW"}, 8), kAllWild, 20000, 8, 8},
        {square({"333", "3W3", "333"}, 8), kAllOneSymbol + 3, 960, 8, 0},
        {square({"444", "012", "120"}, 8), kAllThings, 80 + 20, 1, 0},
    };
    // A full board is paid on the whole bet: the sevens win 20000 with a bet of 8, which is too
    // small to give nine lines a coin each. A mixed board adds its lines, as in 9 * 15 + 5 = 140.
    // The same 03030 board is full for one client and not for the other, because each groups the
    // symbols in its own way.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(c.result.fullKind, c.kind);
        EXPECT_EQ(c.result.win, c.win);
        EXPECT_EQ(c.result.lines.size(), c.lines);
        EXPECT_EQ(c.result.bonusCount, c.bonusCount);
    }
}

TEST(SlotBoards, CellsThatAreNoSymbolPayNothing)
{
    const auto shown = SHPlaying::Client::makeResult(UINT64_MAX, 72);
    EXPECT_FALSE(shown.board.isValid());
    EXPECT_EQ(shown.result, WinResult{.bet = 72});
    // A wild among the nines does not help, since 9 is no symbol it could stand for.
    EXPECT_EQ(square({"999", "9W9", "999"}, 72), WinResult{.bet = 72});
}

TEST(SlotBoards, ArePackedInReverse)
{
    SquareBoard board;
    // Bits above the ninth cell are ignored. Reading takes the first cell from the lowest four
    // bits and packing puts it in the highest, so the two do not undo each other: a board sent
    // through both comes back reversed.
    srn2board(0xfff'876543210, board);
    EXPECT_THAT(board.cells, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(board2srn(board), 0x012345678);
}

TEST(SlotBonus, ValuesEachRound)
{
    const struct {
        uint32_t word;
        BonusResult::Each round;
        bool valid = true;
    } cases[] = {
        {0x03'01'1112, {{1, 1, 1, 2}, 1, 3, kLeftThree, 260}},
        {0x01'07'7333, {{7, 3, 3, 3}, 7, 1, kRightThree, 1200}},
        {0x05'05'5525, {{5, 5, 2, 5}, 5, 5, kNoNeighbours, 1500}},
        {0x15'08'8888, {{8, 8, 8, 8}, 8, 21, kAllFour, 13000}},
        {0x00'00'2222, {{2, 2, 2, 2}, 0, 0, kAllFour, 5000}},
        {0x00'0f'ffff, {{15, 15, 15, 15}, 15, 0, kNoNeighbours, 0}, false},
        {0x18'01'2345, {{2, 3, 4, 5}, 1, 24, kNoNeighbours, 0}, false},
    };
    std::vector<uint32_t> words;
    // The low four digits of a word are the reels, the next byte is the symbol and the top byte
    // the lamp. The first five rounds pay 260 + 1200 + 1500 + 13000 + 5000 = 20960; the two
    // invalid ones pay nothing but stay in the list, so that the words can be built again.
    BonusResult expected{.bet = 10, .total = 20960, .games = 2};
    for (const auto& c : cases) {
        words.push_back(c.word);
        expected.rounds.push_back(c.round);
        EXPECT_EQ(c.round.isValid(), c.valid);
    }
    EXPECT_EQ(SHPlaying::Client::playBonus(10, 2, words), expected);
    EXPECT_EQ(YZMPlaying::Client::playBonus(10, 2, words), expected);
    EXPECT_EQ(bonus2brn(expected), words);
}

TEST(SlotBonus, EndsWithTheLastLifeAndNeverBeforeItHasPaid)
{
    velk::Random random(71);
    for (int game = 0; game < 1000; ++game) {
        const int lives = 1 + game % 3;
        const BonusResult bonus = playBonus(72, lives, random);
        int64_t won = 0;
        int exits = 0;
        for (const auto& round : bonus.rounds) {
            // The win of a round is added after this check, so an exit is allowed only if an
            // earlier round has paid.
            ASSERT_TRUE(round.symbol != kExitSymbol || won > 0);
            exits += round.symbol == kExitSymbol;
            won += round.win;
        }
        ASSERT_EQ(exits, lives);
        ASSERT_EQ(bonus.rounds.back().symbol, kExitSymbol);
    }
    EXPECT_EQ(playBonus(72, 0, random), BonusResult{.bet = 72});
    // Without a bet no round could win, and an exit has to wait for a win, so the game gets no
    // rounds at all.
    EXPECT_EQ(playBonus(0, 3, random), BonusResult{.games = 3});
}
