/*
 * Sends requests from the shared client to a loopback peer and checks what arrives, what is
 * refused and what is allocated. The fixture connects before each test. Tests that need an
 * unconnected client reset it first, and must then fetch it again with Client::Get().
 */
#include "protocol/network/Loopback.h"

#include "Protocol/CarMessages.h"
#include "Protocol/Client.h"
#include "Protocol/Frame.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/Request.h"
#include "support/CountedAllocations.h"
#include "velk/Exception.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>

#include <array>

namespace {

struct Request : testing::Test {
    void SetUp() override
    {
        // The system completes a connection to a listening socket by itself, so one thread can
        // connect first and accept afterwards.
        ASSERT_TRUE(Client::Get()->doConnect(peer.address()));
        peer.accept();
    }

    void TearDown() override { Client::Reset(); }

    LoopbackPeer peer;
    req_verify_version request;
};

} // namespace

TEST_F(Request, OneThatIsTooLongThrowsAndSendsNothing)
{
    request.version.resize(4091);
    EXPECT_THAT([&] { sendRequest(request); },
                testing::ThrowsMessage<velk::Exception>(testing::StrEq("request message error")));

    // One character less fills the largest frame exactly. The peer reads its length first, so
    // bytes left over from the refused request would show here.
    request.version.resize(4090);
    EXPECT_TRUE(sendRequest(request));
    EXPECT_EQ(readFrameLength(peer.read(kMaxRequestSize).data()), kMaxRequestSize);
}

TEST_F(Request, OneThatCannotGoOutMarksTheClientBroken)
{
    Client::Reset();
    EXPECT_FALSE(sendRequest(request));
    EXPECT_TRUE(Client::Get()->isBroken());
}

// A late request of the last screen, between a restart and its connect, must not end the new connection.
TEST_F(Request, OneRefusedBeforeAConnectLeavesTheNewConnectionWhole)
{
    Client::Reset();
    EXPECT_FALSE(sendRequest(request));

    LoopbackPeer next;
    ASSERT_TRUE(Client::Get()->doConnect(next.address()));
    next.accept();
    EXPECT_FALSE(Client::Get()->isBroken());
    ASSERT_TRUE(sendRequest(request));
    // Only the length is read from the peer, and it must match what encoding the same request
    // gives.
    std::array<uint8_t, kMaxRequestSize> frame;
    EXPECT_EQ(readFrameLength(next.read(kFrameLengthSize).data()), encodeFrame(request, frame));
}

TEST_F(Request, SendingAndParsingAllocateNothingButTheMessagesOwnList)
{
    req_benz_bmw_bets sent;
    // The list is filled before counting starts, so sending has no allocation of its own to hide
    // behind.
    sent.bets.assign(12, 500);
    velk::Settings::install({}); // As a host does: their first use would allocate.
    EXPECT_EQ(counted::allocationsIn([&] { sendRequest(sent); }), 0u);

    WireBytes frame = peer.read(sent.frameLength());
    req_benz_bmw_bets received;
    // The one allocation is the storage of the received bets.
    EXPECT_EQ(counted::allocationsIn([&] { decodeFrame(received, frame.size(), frame.data()); }), 1u);
    EXPECT_EQ(received.bets, sent.bets);
}
