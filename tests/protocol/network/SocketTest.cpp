/*
 * Runs the socket classes against a real loopback peer and reads the outcome from return values,
 * socket options, isConnect() and the log. The network delivers data and closes with a delay, so
 * checks that depend on the other side are repeated with eventually(). Name lookups go through the
 * test program's own resolver, which makes them independent of the machine.
 */
#include "protocol/network/Loopback.h"

#include "velk/Connector.h"
#include "velk/IPInfo.h"
#include "velk/IPv4.h"

#include <gmock/gmock.h>

#include <sys/socket.h>

#include <csignal>

using namespace velk;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

bool openStream(Socket& socket, AddressFamily family = AddressFamily::IPv4)
{
    return socket.open(family, SocketType::Stream, IPProtocolType::Default);
}

long timeoutMicroseconds(const Socket& socket, int option)
{
    timeval time{};
    socklen_t size = sizeof time;
    ::getsockopt(socket.native(), SOL_SOCKET, option, &time, &size);
    // Joins both parts of the time, so 1 s and 500,000 µs give 1,500,000.
    return time.tv_sec * 1'000'000 + time.tv_usec;
}

struct ConnectedSocket : testing::Test {
    void SetUp() override
    {
        // If opening fails, connect is not tried and the fatal assertion keeps the test body from
        // running.
        ASSERT_TRUE(openStream(socket) && socket.connect(IPv4("127.0.0.1", peer.port())));
        peer.accept();
    }

    LoopbackPeer peer;
    Connector socket;
    char buffer[8]{};
};

} // namespace

// Half seconds are exact in a float, so the values can be compared without a tolerance. Setting
// one direction must leave the other as it was.
TEST(Socket, SetsEachTimeoutApart)
{
    Socket socket;
    EXPECT_FALSE(socket.setTimeout(5, SocketHowTo::Both));
    ASSERT_TRUE(openStream(socket));

    EXPECT_TRUE(socket.setTimeout(5, SocketHowTo::Both) && socket.setTimeout(0.5f, SocketHowTo::Receive));
    EXPECT_EQ(timeoutMicroseconds(socket, SO_RCVTIMEO), 500'000);
    EXPECT_EQ(timeoutMicroseconds(socket, SO_SNDTIMEO), 5'000'000);

    EXPECT_TRUE(socket.setTimeout(1.5f, SocketHowTo::Send));
    EXPECT_EQ(timeoutMicroseconds(socket, SO_RCVTIMEO), 500'000);
    EXPECT_EQ(timeoutMicroseconds(socket, SO_SNDTIMEO), 1'500'000);
}

// A return of 0 means a timeout, nothing to read yet, or a closed peer, and only isConnect() tells
// them apart. The three bytes sent before the close must still arrive; the 0 after them ends the
// connection.
TEST_F(ConnectedSocket, TellsSilenceFromAClosedPeer)
{
    socket.setTimeout(0.01f, SocketHowTo::Receive);
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), 0);
    socket.setTimeout(0, SocketHowTo::Receive);
    ASSERT_TRUE(socket.setNonBlock(true));
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), 0);
    EXPECT_EQ(socket.send(buffer, 0), 0);
    EXPECT_FALSE(socket.recv_oob(buffer[0]));
    EXPECT_TRUE(socket.isConnect());

    peer.write(wire("'abc"));
    peer.close();
    ASSERT_TRUE(socket.setNonBlock(false));
    // Waiting for all three bytes first keeps the next receive from returning a part of them.
    EXPECT_TRUE(eventually([&] { return socket.couldReadBytes() == 3; }));
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), 3);
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), 0);
    EXPECT_FALSE(socket.isConnect());
}

TEST_F(ConnectedSocket, SendingToAClosedPeerRaisesNoSignal)
{
    // The default action of SIGPIPE ends the process, so a send that let the signal through would
    // stop the whole test program.
    std::signal(SIGPIPE, SIG_DFL);
    const LoggedLines log;
    peer.close();
    // The first sends may still succeed, because the system learns of the close only when the
    // peer's side answers.
    EXPECT_TRUE(eventually([&] { return socket.send("x", 1) == 0; }));
    EXPECT_EQ(socket.send("x", 1), 0);
    EXPECT_FALSE(socket.isConnect());
    EXPECT_EQ(log.lines.back(), "receive error, ret:-1 eno:" + std::to_string(EPIPE));
}

TEST_F(ConnectedSocket, CarriesAnUrgentByte)
{
    EXPECT_TRUE(socket.send_oob('!'));
    EXPECT_TRUE(eventually([&] { return peer.connection().recv_oob(buffer[0]); }));
    EXPECT_EQ(buffer[0], '!');
}

TEST_F(ConnectedSocket, OpeningAgainClosesTheOldConnection)
{
    EXPECT_TRUE(openStream(socket));
    EXPECT_FALSE(socket.isConnect());
    // An empty read shows that the peer saw the old connection end.
    EXPECT_THAT(peer.read(1), ElementsAre());
}

TEST(Connector, PicksTheAddressOfItsOwnFamily)
{
    IPInfo info;
    ASSERT_EQ(info.setHostAddress(kBothFamiliesHost), 0);
    for (const auto family : {AddressFamily::IPv4, AddressFamily::IPv6}) {
        const LoopbackPeer peer(family);
        // IPv4 comes first in the list, so it has been checked by the time a machine without IPv6
        // skips the rest.
        if (!peer.isListening())
            GTEST_SKIP() << "no IPv6 on this machine";
        Connector socket;
        EXPECT_TRUE(openStream(socket, family) && socket.connect(info, peer.port())) << int(family);
    }
}

TEST(Connector, LogsWhyItFailed)
{
    IPInfo four, six;
    four.setHostAddress("127.0.0.1");
    six.setHostAddress(kIPv6Host);

    // Collecting starts after the lookups, so the list holds only what the four failed connects
    // write.
    const LoggedLines log;
    Connector socket;
    EXPECT_FALSE(socket.connect(four, 0));
    ASSERT_TRUE(openStream(socket));
    EXPECT_FALSE(socket.connect(six, 0));
    EXPECT_FALSE(socket.connect(four, 0));
    EXPECT_FALSE(socket.connect(IPv4("127.0.0.1", 0)));
    // The text after "e:" comes from the system and is left open.
    EXPECT_THAT(log.lines,
                ElementsAre("invalid socket for connect", "cannot find a valid server address",
                            StartsWith("failed to connect to 127.0.0.1 (e:"), StartsWith("failed to connect, e:")));
}

TEST(Addresses, AnUnknownNameLeavesNone)
{
    IPInfo info;
    ASSERT_EQ(info.setHostAddress(kIPv6Host), 0);
    EXPECT_EQ(IPInfo::GetAddressString(info.find(info.getDefaultAF())), "::1");
    // A failed lookup must also drop the address of the earlier one.
    EXPECT_NE(info.setHostAddress(kUnknownHost), 0);
    EXPECT_FALSE(info.isValidAddress());

    IPv4 address(kUnknownHost, 0x1234);
    EXPECT_FALSE(address.isValidAddress());
    address.setAddress(10, 0, 2, 200);
    EXPECT_EQ(address.getAddressString(), "10.0.2.200");
    // Setting the address keeps the port, which is returned in host byte order: 0x1234 and not
    // 0x3412.
    EXPECT_EQ(address.getPortLocalValue(), 0x1234);
}
