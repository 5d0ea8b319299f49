// The one guard of the figures that come from the wire: where its range ends, what a narrower field keeps, and how
// lists and orders pass it.

#include "Data/WireValues.h"

#include "Data/Rooms.h"
#include "Protocol/Records.h"

#include <gmock/gmock.h>

#include <limits>

using namespace testing;

namespace {

// The number handed over as the message argument; the expected results do not depend on it.
constexpr int kMessage = 321;
// First value that no longer counts as a figure: kMark itself is refused and kMark - 1 is kept.
constexpr int64_t kMark = CRoomBase::kNoMaxScore;
constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();

} // namespace

TEST(WireValues, AFigureLiesFromZeroUpToTheMarkAndANarrowerFieldKeepsItsLowBitsAtOrAboveZero)
{
    // An empty optional means the figure is refused. The narrow columns are worked out from the
    // low 32 bits: 2^32 + 4 leaves 4 and 2^61 leaves 0. 2^31 sets the sign bit of an int, so the
    // int column is empty while uint32_t keeps 0x8000'0000; kMark - 1 leaves -2 as an int and is
    // refused there for the same reason.
    const struct {
        int64_t figure;
        std::optional<int64_t> wide;
        std::optional<int> narrow;
        std::optional<uint32_t> unsignedNarrow;
    } cases[] = {
        {0, 0, 0, 0},
        {72, 72, 72, 72},
        {-1, {}, {}, {}},
        {kLowest, {}, {}, {}},
        {kLowest + 7'690, {}, {}, {}},
        {kHighest, {}, {}, {}},
        {kMark, {}, {}, {}},
        {kMark - 1, kMark - 1, {}, 0xFFFF'FFFE},
        // A positive figure below the mark stays, however large: the server is the authority.
        {int64_t{1} << 61, int64_t{1} << 61, 0, 0},
        {(int64_t{1} << 32) + 4, (int64_t{1} << 32) + 4, 4, 4},
        {int64_t{1} << 31, int64_t{1} << 31, {}, 0x8000'0000},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
         0x7FFF'FFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WireValues::isFigure(c.figure), c.wide.has_value()) << c.figure;
        EXPECT_EQ(WireValues::count(kMessage, c.figure), c.wide) << c.figure;
        EXPECT_EQ(WireValues::balance(kMessage, c.figure), c.wide) << c.figure;
        // A negative figure cast to unsigned becomes huge, -1 for instance 2^64 - 1, and has to be
        // refused just as its signed form is.
        EXPECT_EQ(WireValues::balance(kMessage, uint64_t(c.figure)), c.wide) << c.figure;
        EXPECT_EQ(WireValues::onCard(42, c.figure), c.wide) << c.figure;
        EXPECT_EQ(WireValues::count<int>(kMessage, c.figure), c.narrow) << c.figure;
        EXPECT_EQ(WireValues::onCard<int>(42, c.figure), c.narrow) << c.figure;
        EXPECT_EQ(WireValues::count<uint32_t>(kMessage, c.figure), c.unsignedNarrow) << c.figure;
    }
}

TEST(WireValues, AListKeepsTheItemsWhoseCountsPassInTheirOrder)
{
    // A count of 0 passes and keeps its place, so {70, 0} stays; a negative count or one at or
    // above the mark drops its whole pair, and the pairs around it close up.
    const std::vector<ItemPair> pairs = {
        {1, 500}, {2, -72'057'594'037'909'008}, {70, 0}, {3, kHighest}, {102, kMark - 1}, {101, kLowest}, {5, 3}};
    EXPECT_THAT(WireValues::items(pairs),
                ElementsAre(CItemPair{1, 500}, CItemPair{70, 0}, CItemPair{102, kMark - 1}, CItemPair{5, 3}));
    EXPECT_THAT(WireValues::items({}), IsEmpty());

    EXPECT_EQ(WireValues::item<int32_t>(1, (int64_t{1} << 32) + 5), (CItemPair{1, 5}));
    // As 64 bits this is 4,294,967,295 and well inside the range, so the refusal comes from the
    // narrowing alone.
    EXPECT_EQ(WireValues::item<int32_t>(1, 0xFFFF'FFFF), std::nullopt) << "its low 32 bits are -1";
}

TEST(WireValues, AnOrderStaysWithinThirtyTwoBits)
{
    // Unlike a figure, an order number is never cut down: 0x1'0000'0000 yields nothing rather than
    // 0, since a shortened number would name a different order.
    const struct {
        uint64_t id;
        std::optional<uint32_t> kept;
    } cases[] = {{0, 0},
                 {1, 1},
                 {0xFFFF'FFFF, 0xFFFF'FFFF},
                 {0x1'0000'0000, {}},
                 {uint64_t(kLowest), {}},
                 {std::numeric_limits<uint64_t>::max(), {}}};
    for (const auto& c : cases)
        EXPECT_EQ(WireValues::orderId(605, c.id), c.kept) << c.id;
}
