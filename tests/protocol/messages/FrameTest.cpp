/*
 * Compares frames with bytes written out by hand, to pin down the scrambling, the limits on
 * length, and what a message holds after a failed parse. encodeFrame and decodeFrame work with a
 * scrambled body, while parsePlain reads a frame as it stands. The list tests show that reading
 * stops at the first incomplete element and keeps those before it.
 */
#include "protocol/Wire.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/Frame.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LoginMessages.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// The expected bytes were worked out apart from this code, from the formula in docs/protocol.md.
TEST(Frame, ScramblesOnlyTheBodyAndAlwaysFromTheSeedInTheSettings)
{
    const auto expectScrambled = [](const char* expected) {
        req_verify_version request;
        request.version = "1.2.3";
        // The second pass would differ if the scrambling carried on from where the first left it.
        for (int pass = 0; pass < 2; ++pass) {
            WireBytes frame(kMaxRequestSize);
            frame.resize(encodeFrame(request, frame));
            EXPECT_EQ(frame, wire(expected));
        }

        WireBytes frame = wire(expected);
        req_verify_version received;
        EXPECT_TRUE(decodeFrame(received, frame.size(), frame.data()));
        EXPECT_EQ(received.version, "1.2.3");
    };
    expectScrambled("0b00 c800 7a73ed4d90b6f7");

    velk::Settings settings;
    settings.messageBodySeed = 1;
    velk::Settings::install(settings);
    expectScrambled("0b00 c800 fd188c0742ea45");
}

TEST(Frame, IsNeverLongerThanAClientAcceptsNorShorterThanAHeader)
{
    WireBytes buffer(2 * kMaxFrameSize);
    req_verify_version message;
    message.version.resize(8185);
    // 4 bytes of header, 2 for the text's length and 8185 of text make 8191. The buffer has room
    // to spare, so one byte more is refused by the limit itself.
    EXPECT_EQ(encodeFrame(message, buffer), 8191u);
    message.version += 'x';
    EXPECT_EQ(encodeFrame(message, buffer), 0u);

    req_heartbeat heartbeat;
    WireBytes frame = wire("0400 9700");
    EXPECT_FALSE(decodeFrame(heartbeat, 3, frame.data()));
    EXPECT_TRUE(decodeFrame(heartbeat, 4, frame.data()));
}

TEST(Message, TakesTheHeaderAsItComesAndIgnoresTrailingBytes)
{
    res_get_server_time reply;
    // The header claims 99 bytes where 10 came, and the claim is kept.
    EXPECT_TRUE(parsePlain(reply, wire("6300 d204 07000000 ffff")));
    EXPECT_EQ(reply.frameLength(), 99);
    EXPECT_EQ(reply.messageId(), 1234);
    EXPECT_EQ(reply.time, 7u);
}

TEST(Message, AListIsReplacedByItsCompleteElements)
{
    res_get_game_switches switches;
    switches.gameKinds = {7, 7, 7};
    EXPECT_FALSE(parsePlain(switches, wire("1000 9e00 0300 01000000 02000000 0300")));
    EXPECT_THAT(switches.gameKinds, ElementsAre(1, 2));
    EXPECT_TRUE(parsePlain(switches, wire("0600 9e00 0000")));
    EXPECT_THAT(switches.gameKinds, ElementsAre());

    ntf_top top;
    top.arguments = {"old"};
    EXPECT_FALSE(parsePlain(top, wire("0f00 9603 01 0300 0100 'a 0000 0200 'b")));
    EXPECT_THAT(top.arguments, ElementsAre("a", ""));
}

TEST(Message, AFalseCountReservesNothing)
{
    res_item_list items;
    // ffff claims 65535 items, but 378 bytes hold one of 370 and a part of the next.
    EXPECT_FALSE(parsePlain(items, wire("8001 5303 ffff +378")));
    EXPECT_EQ(items.items.capacity(), 1u);

    ntf_top top;
    EXPECT_FALSE(parsePlain(top, wire("0700 9603 01 ffff")));
    EXPECT_EQ(top.arguments.capacity(), 0u);
}
