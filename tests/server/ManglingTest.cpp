/*
 * Checks a transport that stands in front of another one and spoils the frames passing through, in
 * a way chosen by its settings. A recorder takes the place of the real connection and keeps what
 * comes out, so tests compare it with the frames they put in. However much is changed, an outgoing
 * frame must still carry a length that matches its size. The settings also limit the spoiling to
 * certain message ids or a share of frames, and keep a tally by id.
 */
#include "Protocol/CoreMessages.h"
#include "Protocol/Frame.h"
#include "server/net/ManglingTransport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace server;

namespace {

// Copies each frame, because the span it is given doesn't own its bytes.
struct Recorder : Transport {
    std::vector<std::vector<uint8_t>> sent;
    int closes = 0;

    void send(ConnectionId, std::span<const uint8_t> frame) override { sent.emplace_back(frame.begin(), frame.end()); }
    void close(ConnectionId) override { ++closes; }
};

// Encodes a notice with the text. A nonzero id overwrites the two bytes after the length field, so
// the filters can be tested with any id while the rest of the frame stays as encoded; 0 keeps the
// notice's own.
std::vector<uint8_t> frameOf(const std::string& text, uint16_t id = 0)
{
    ntf_interrupt_client notice;
    notice.text = text;
    std::array<uint8_t, kMaxFrameSize> buffer;
    std::vector<uint8_t> frame(buffer.begin(), buffer.begin() + ptrdiff_t(encodeFrame(notice, buffer)));
    if (id != 0)
        std::memcpy(frame.data() + kFrameLengthSize, &id, sizeof id);
    return frame;
}

// The transport is declared last because members are built in order and it needs the other two.
// The kind, and in some tests further settings, are set after it is built.
struct Line {
    Recorder recorder;
    Mangling mangling;
    ManglingTransport transport{recorder, mangling};

    explicit Line(Mangling::Kind kind) { mangling.kind = kind; }
};

} // namespace

TEST(Mangling, EveryKindLeavesFramesWhole)
{
    const auto original = frameOf(std::string(200, 'x'));
    for (const auto kind : {Mangling::Kind::Truncate, Mangling::Kind::Garble, Mangling::Kind::Extreme,
                            Mangling::Kind::Repeat, Mangling::Kind::Mixed}) {
        Line line(kind);
        for (int i = 0; i < 50; ++i)
            line.transport.send(1, original);
        line.transport.close(1);
        // At least 50 and not exactly, since repeating sends more frames than it was given. The
        // tally below still counts the 50 that went in.
        ASSERT_GE(line.recorder.sent.size(), 50u);
        for (const auto& frame : line.recorder.sent) {
            ASSERT_GE(frame.size(), kFrameHeaderSize);
            EXPECT_EQ(readFrameLength(frame.data()), frame.size()) << int(kind);
        }
        EXPECT_EQ(line.mangling.tally[ntf_interrupt_client::kId], 50u);
    }
}

TEST(Mangling, EachKindChangesWhatItSays)
{
    const auto original = frameOf(std::string(200, 'x'));
    // Builds a new line for each call, so no frame or tally carries over from one kind to the
    // next.
    const auto sendOnce = [&](Mangling::Kind kind) {
        Line line(kind);
        line.transport.send(1, original);
        return line.recorder.sent;
    };
    EXPECT_LT(sendOnce(Mangling::Kind::Truncate).at(0).size(), original.size());
    EXPECT_NE(sendOnce(Mangling::Kind::Garble).at(0), original);
    EXPECT_NE(sendOnce(Mangling::Kind::Extreme).at(0), original);
    EXPECT_EQ(sendOnce(Mangling::Kind::Extreme).at(0).size(), original.size());
    const auto repeated = sendOnce(Mangling::Kind::Repeat);
    EXPECT_GE(repeated.size(), 2u);
    for (const auto& frame : repeated)
        EXPECT_EQ(frame, original);
}

TEST(Mangling, ReorderingSwapsNeighboursAndClosingLetsTheLastGo)
{
    Line line(Mangling::Kind::Reorder);
    const auto first = frameOf("one");
    const auto second = frameOf("two");
    const auto third = frameOf("three");
    // The first frame is held back until the second has gone out ahead of it. The third then waits
    // for a neighbour that never comes, and closing has to release it.
    line.transport.send(1, first);
    EXPECT_TRUE(line.recorder.sent.empty());
    line.transport.send(1, second);
    line.transport.send(1, third);
    EXPECT_EQ(line.recorder.sent, (std::vector{second, first}));
    line.transport.close(1);
    EXPECT_EQ(line.recorder.sent.back(), third);
    EXPECT_EQ(line.recorder.closes, 1);
}

TEST(Mangling, OnlyTheChosenIdsAndShareAreTouched)
{
    Line line(Mangling::Kind::Garble);
    // Only 700 is listed, so the frame with id 600 passes unchanged and doesn't appear in the
    // tally.
    line.mangling.only = {700};
    const auto other = frameOf("plain", 600);
    line.transport.send(1, other);
    line.transport.send(1, frameOf("spoilt", 700));
    EXPECT_EQ(line.recorder.sent.at(0), other);
    EXPECT_EQ(line.mangling.tally, (std::map<uint16_t, uint64_t>{{700, 1}}));

    Line none(Mangling::Kind::Garble);
    // At a share of 0 even a frame that the id filter would allow is left alone.
    none.mangling.percent = 0;
    none.transport.send(1, other);
    EXPECT_EQ(none.recorder.sent.at(0), other);
}
