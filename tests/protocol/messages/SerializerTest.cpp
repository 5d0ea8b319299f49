/*
 * Exercises the serializer's bounds and buffer ownership. A borrowed buffer has a fixed end, while
 * an owned one grows as writes need it; both share one position that sequential reads and writes
 * advance and that offset calls leave alone. A call that does not fit fails as a whole, and the
 * checks then look at the bytes, capacity and position left behind.
 */
#include "protocol/Wire.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

const uint8_t kBytes[64] = {1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

TEST(Serializer, ABorrowedBufferFillsToItsLastByteAndNoFurther)
{
    WireBytes buffer(6);
    Serializer serializer(buffer.data(), buffer.size());
    EXPECT_TRUE(serializer.write(kBytes, 4));
    // Only two bytes are left, and a refused write stores none of its three, so the later write of
    // two still fits.
    EXPECT_FALSE(serializer.write(kBytes, 3));
    // A check that added this size to the position would wrap around and let it pass.
    EXPECT_FALSE(serializer.write(kBytes, std::numeric_limits<size_t>::max()));
    EXPECT_FALSE(serializer.write(nullptr, 0));
    EXPECT_TRUE(serializer.write(kBytes, 2));
    EXPECT_TRUE(serializer.write(kBytes, 0));
    EXPECT_EQ(buffer, wire("01020304 0102"));

    // Releasing does not let go of a borrowed buffer: after the reset its six bytes can still be
    // read.
    serializer.safe_release_buf();
    serializer.reset();
    uint8_t bytes[7];
    EXPECT_FALSE(serializer.read(bytes, 7));
    EXPECT_FALSE(serializer.read(nullptr, 1));
    EXPECT_TRUE(serializer.read(bytes, 6));
}

TEST(Serializer, AnAbsoluteOffsetLeavesThePositionAlone)
{
    WireBytes buffer(4);
    Serializer serializer(buffer.data(), buffer.size());
    ASSERT_TRUE(serializer.write(kBytes, 4));
    EXPECT_TRUE(serializer.write(0, kBytes + 6, 2));

    uint16_t word = 0;
    EXPECT_TRUE(serializer.read(1, &word, 2));
    // The bytes at 1 and 2 are 08 and 03, read low byte first.
    EXPECT_EQ(word, 0x0308);
    // Offset 3 starts inside the four bytes, but two bytes from there would end at 5.
    for (const long offset : {-1L, 3L, 5L, std::numeric_limits<long>::max()}) {
        EXPECT_FALSE(serializer.write(offset, kBytes, 2)) << offset;
        EXPECT_FALSE(serializer.read(offset, &word, 2)) << offset;
    }
    EXPECT_EQ(serializer.position(), 4u);
    EXPECT_EQ(buffer, wire("07080304"));
}

TEST(Serializer, AnOwnedBufferTriplesOrGrowsToFit)
{
    // After 8 of 10 bytes, 2 more just fit; 5 more need 13 and triple the capacity to 30; 40 more
    // need 48, which tripling would not reach.
    const struct {
        size_t appended, capacity;
    } cases[] = {{2, 10}, {5, 30}, {40, 48}};
    for (const auto& c : cases) {
        Serializer serializer;
        ASSERT_TRUE(serializer.preserved_increase_buf(10));
        ASSERT_TRUE(serializer.write(kBytes, 8) && serializer.write(kBytes, c.appended));
        EXPECT_EQ(serializer.capacity(), c.capacity);
        EXPECT_EQ(WireBytes(serializer.data(), serializer.data() + 10), wire("0102030405060708 0102"));
    }
}

TEST(Serializer, OwnershipOutlastsAResetButNotAReleaseOrAnAttach)
{
    Serializer serializer;
    EXPECT_FALSE(serializer.preserved_increase_buf(0));
    EXPECT_FALSE(serializer.write(kBytes, 1));

    WireBytes borrowed = wire("aabb");
    serializer.attach(borrowed.data(), borrowed.size());
    // Moves the borrowed bytes into an owned buffer one byte longer, with the new byte zeroed.
    ASSERT_TRUE(serializer.preserved_increase_buf(1));
    EXPECT_EQ(WireBytes(serializer.data(), serializer.data() + 3), wire("aabb00"));

    serializer.reset();
    EXPECT_TRUE(serializer.write(kBytes, 6));
    // Tripling the three bytes from before the reset would give 9, so this growth did not start
    // from them.
    EXPECT_EQ(serializer.capacity(), 6u);

    serializer.attach(borrowed.data(), borrowed.size());
    EXPECT_FALSE(serializer.write(kBytes, 3));

    serializer.preserved_increase_buf(1);
    serializer.safe_release_buf();
    EXPECT_FALSE(serializer.write(kBytes, 1));
}

TEST(Serializer, ReadsAStringOnlyWhenAllOfItIsThere)
{
    // The length is two bytes, low byte first. An empty string leaves the text as it was, and a
    // failure after a complete length leaves the position behind that length.
    const struct {
        const char* bytes;
        bool read;
        const char* text;
        size_t position;
    } cases[] = {{"0300 'abcd", true, "abc", 5},
                 {"0000", true, "before", 2},
                 {"0500 'abc", false, "before", 2},
                 {"05", false, "before", 0}};
    for (const auto& c : cases) {
        WireBytes bytes = wire(c.bytes);
        Serializer serializer(bytes.data(), bytes.size());
        std::string text = "before";
        EXPECT_EQ(serializer.read_string(text), c.read) << c.bytes;
        EXPECT_EQ(text, c.text) << c.bytes;
        EXPECT_EQ(serializer.position(), c.position) << c.bytes;
    }
}
