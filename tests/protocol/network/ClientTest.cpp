/*
 * Runs the client against a peer on the loopback interface, over IPv4 and IPv6. The client's own
 * thread cuts the incoming stream into frames and queues them, and the test thread hands them out
 * through dispatch(). Since that thread works on its own, tests wait on the traffic counters
 * before they check the queue. The client is a single shared instance, so Client::Reset()
 * separates one connection from the next.
 */
#include "protocol/network/Loopback.h"

#include "Protocol/Client.h"
#include "Protocol/Frame.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

using testing::ElementsAre;
using velk::AddressFamily;

namespace {

constexpr size_t kMoreThanSocketsBuffer = 8 << 20;

// Fetched anew on each call, because Reset() replaces the instance and a reference kept across it
// would go stale.
Client& client()
{
    return *Client::Get();
}

// Collects copies of the frames that no registered handler took, as the callback gets just those.
std::vector<WireBytes> dispatch()
{
    std::vector<WireBytes> frames;
    client().tryHandleRecvedMsg([&](int, unsigned long length, void* frame) {
        frames.emplace_back(static_cast<uint8_t*>(frame), static_cast<uint8_t*>(frame) + length);
    });
    return frames;
}

// Tests for equality with the total since the last reset, so a test that sends in rounds must pass
// the running sum.
bool received(uint64_t frames)
{
    return eventually([=] { return Client::traffic().framesReceived == frames; });
}

bool stopsReceiving()
{
    return eventually([] { return !Client::traffic().receiving; });
}

// Linux lists one directory here for each thread of the process.
long threadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

struct ConnectedClient : testing::TestWithParam<int> {
    void SetUp() override
    {
        if (!peer.isListening())
            GTEST_SKIP() << "this machine lacks the address family";
        reconnect();
    }

    void TearDown() override { Client::Reset(); }

    void reconnect()
    {
        // Clears the counters, queued frames and broken state of the connection before, so loops
        // can reconnect for each case.
        Client::Reset();
        ASSERT_TRUE(client().doConnect(peer.address()));
        ASSERT_EQ(client().getAddrType(), family);
        peer.accept();
    }

    // Must stay declared before the peer, which is constructed from it.
    const AddressFamily family = GetParam() == 6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
    LoopbackPeer peer{family};
    const WireBytes heartbeat = wire("0400 9800");
};

INSTANTIATE_TEST_SUITE_P(IPv, ConnectedClient, testing::Values(4, 6));

} // namespace

TEST_P(ConnectedClient, FindsTheFramesWhereverTheStreamIsSplit)
{
    // A frame starts with its length and then its id, two bytes each, low byte first. The length
    // counts these four bytes too: 0700 is the header and three letters.
    const WireBytes stream = wire("0700 fb00 'abc  0400 9800  0600 9600 'de");
    for (size_t split = 0; split < stream.size(); ++split) {
        peer.write({stream.begin(), stream.begin() + split});
        // Gives the first part time to arrive; otherwise the check below could find nothing to
        // read because nothing had come yet, and both parts might be read as one.
        Client::doSleep(2);
        ASSERT_TRUE(eventually([] { return client().couldReadBytes() == 0; }));
        peer.write({stream.begin() + split, stream.end()});

        ASSERT_TRUE(received(3 * (split + 1)));
        EXPECT_THAT(dispatch(), ElementsAre(wire("0700 fb00 'abc"), heartbeat, wire("0600 9600 'de"))) << split;
    }
}

TEST_P(ConnectedClient, TakesTheLongestFrameAcrossReceiveTimeouts)
{
    client().setTimeout(0.001f, velk::SocketHowTo::Receive);
    // The first part ends within the length field and the second within the body. 0x1fff is 8191
    // bytes: 4 of header, 4000 + 4186 of filling and 1 last byte.
    for (const char* part : {"ff", "1f 9600 +4000", "+4186 07"}) {
        peer.write(wire(part));
        Client::doSleep(30);
    }
    ASSERT_TRUE(received(1));
    EXPECT_THAT(dispatch(), ElementsAre(wire("ff1f 9600 +8186 07")));
    EXPECT_FALSE(client().isBroken());
}

TEST_P(ConnectedClient, AnImpossibleLengthBreaksTheConnectionButKeepsEarlierFrames)
{
    // 0 and 1 do not even cover the length field, and 8192 is one more than the longest frame. The
    // last two would be negative as signed 16-bit numbers.
    for (const std::string bad : {"0000", "0100", "0020 9600 +8188", "0080", "ffff"}) {
        reconnect();
        peer.write(wire("0400 9800 " + bad + " 0400 9800"));
        ASSERT_TRUE(stopsReceiving()) << bad;
        EXPECT_TRUE(client().isBroken()) << bad;
        EXPECT_FALSE(client().doSend(heartbeat.size(), heartbeat.data())) << bad;
        EXPECT_THAT(dispatch(), ElementsAre(heartbeat)) << bad;
    }
}

TEST_P(ConnectedClient, AFrameShorterThanAHeaderIsDroppedAndDelaysTheRest)
{
    const LoggedLines log;
    peer.write(wire("0200  0400 9800  0300 98  0400 9800"));
    ASSERT_TRUE(received(4));
    // A short frame still counts as received, but it ends the dispatch that meets it. This call
    // drops the first one, the next delivers a heartbeat and drops the second, and the third
    // delivers the last heartbeat.
    EXPECT_TRUE(client().tryHandleRecvedMsg({}));
    EXPECT_THAT(dispatch(), ElementsAre(heartbeat));
    EXPECT_THAT(dispatch(), ElementsAre(heartbeat));
    EXPECT_FALSE(client().tryHandleRecvedMsg({}));
    EXPECT_FALSE(client().isBroken());
    EXPECT_THAT(log.lines, ElementsAre("error msg", "error msg"));
}

TEST_P(ConnectedClient, APeerThatClosesMidFrameLeavesNoPartOfIt)
{
    // The peer closes between two frames, within the length, after it, and one byte short of the
    // body.
    for (const std::string rest : {"", "07", "0700", "0700 fb00 'ab"}) {
        reconnect();
        peer.write(wire("0400 9800 " + rest));
        peer.close();
        ASSERT_TRUE(stopsReceiving()) << rest;
        EXPECT_TRUE(client().isBroken()) << rest;
        EXPECT_THAT(dispatch(), ElementsAre(heartbeat)) << rest;
    }
}

TEST_P(ConnectedClient, ASendThatTimesOutPartWayGoesOnWithTheRest)
{
    WireBytes bytes(kMoreThanSocketsBuffer);
    // The pattern repeats every 251 bytes, which divides no power of two, so a lost or repeated
    // block of such a size would show.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);

    client().setTimeout(1.5f, velk::SocketHowTo::Send);
    WireBytes arrived;
    std::jthread lateReader([&] {
        // Starts to read 200 ms after the send time-out, when the full socket buffers have already
        // stalled the send.
        Client::doSleep(1700);
        arrived = peer.read(bytes.size());
    });
    EXPECT_TRUE(client().doSend(bytes.size(), bytes.data()));
    EXPECT_EQ(Client::traffic().framesSent, 1u);
    // Ends the stream, so that the reader returns even if bytes are missing. Joining it comes
    // before the comparison, as it writes to arrived.
    client().closeAll();
    lateReader.join();
    EXPECT_TRUE(arrived == bytes);
}

TEST_P(ConnectedClient, GivesUpOnAPeerThatNeverReads)
{
    client().setTimeout(0.02f, velk::SocketHowTo::Send);
    const WireBytes frame(kMaxRequestSize);
    while (client().doSend(frame.size(), frame.data())) {
    }
    EXPECT_TRUE(client().isBroken());
}

TEST_P(ConnectedClient, SendsAndReceivesAtOnceUntilThePeerVanishes)
{
    constexpr size_t kEchoes = 500;
    std::atomic<size_t> answers = 0;
    std::jthread echo([&] {
        for (size_t i = 0; i < kEchoes; ++i)
            peer.write(peer.read(heartbeat.size()));
        // Closes only once all answers are counted, so that the close cannot cost any of them.
        eventually([&] { return answers == kEchoes; });
        peer.close();
    });

    for (size_t i = 0; i < kEchoes; ++i) {
        EXPECT_TRUE(client().doSend(heartbeat.size(), heartbeat.data()));
        answers += dispatch().size();
    }
    // The echo has read its 500 heartbeats by the time it closes, so further ones sent here get no
    // answer and the count stays exact.
    EXPECT_TRUE(eventually([&] {
        answers += dispatch().size();
        return !client().doSend(heartbeat.size(), heartbeat.data());
    }));
    EXPECT_TRUE(client().isBroken());
    EXPECT_EQ(answers, kEchoes);
}

TEST_P(ConnectedClient, ResetEndsTheThreadWithoutWaitingForATimeout)
{
    // With no time-out at all, a close that waited for one would never return.
    client().setTimeout(0, velk::SocketHowTo::Receive);
    // One whole frame and a byte of the next, so the reset finds the thread in the middle of a
    // frame.
    peer.write(wire("0400 9800 07"));
    ASSERT_TRUE(received(1));

    const long threads = threadCount();
    Client::Reset();
    EXPECT_TRUE(eventually([=] { return threadCount() == threads - 1; }));
    EXPECT_THAT(peer.read(1), ElementsAre());
    EXPECT_EQ(Client::traffic().framesReceived, 0u);
    EXPECT_FALSE(client().isStarted() || client().isRunning() || client().isBroken() || client().isConnect());
}

TEST_P(ConnectedClient, AResetFromAHandlerLetsTheDispatchFinishOnTheOldInstance)
{
    std::vector<std::string> calls;
    // This handler serves one frame and goes before the lasting one for the same id, which then
    // gets the second heartbeat. The frame stays readable after the reset, and the handler set on
    // the new instance is not called. Id 150 has no handler and reaches the callback.
    client().setHandler(152, [&](unsigned long, void* frame) {
        Client::Reset();
        client().setKeepHandler(152, [&](unsigned long, void*) { calls.push_back("new"); });
        calls.push_back("reset in " + std::to_string(readFrameId(frame)));
    });
    client().setKeepHandler(152, [&](unsigned long, void*) { calls.push_back("old"); });

    peer.write(wire("0400 9800  0400 9800  0400 9600"));
    ASSERT_TRUE(received(3));
    EXPECT_THAT(dispatch(), ElementsAre(wire("0400 9600")));
    EXPECT_THAT(calls, ElementsAre("reset in 152", "old"));
}

TEST(Client, ReadsThePortAfterTheFirstColon)
{
    const LoopbackPeer peer;
    const std::string port = std::to_string(peer.port());
    for (const std::string& address : {std::string("127.0.0.1"), ":" + port, kUnknownHost + (":" + port)}) {
        EXPECT_FALSE(client().doConnect(address)) << address;
        EXPECT_FALSE(client().isStarted() || client().doSend(4, "abcd")) << address;
    }
    // Digits are read up to the first other character, so the x does no harm. The connection
    // succeeds without accept(), as the system completes it for a listening socket.
    EXPECT_TRUE(client().doConnect("127.0.0.1:" + port + "x"));
    EXPECT_TRUE(client().isStarted() && client().isRunning() && !client().isBroken());
    Client::Reset();
}

TEST(ClientDeathTest, AProgramThatEndsWhileConnectedJoinsTheThread)
{
    const auto endWhileConnected = [] {
        // Registered before the instance exists, so it runs after the instance is gone.
        static long threadsWhileConnected = 0;
        std::atexit([] { std::_Exit(eventually([] { return threadCount() < threadsWhileConnected; }) ? 0 : 1); });
        const LoopbackPeer peer;
        client().doConnect(peer.address());
        threadsWhileConnected = threadCount();
        // Skips the destructors of locals, so the peer stays open and cannot be what ends the
        // thread. The exit handler replaces the status 2 with its own result.
        std::exit(2);
    };
    // Runs the child as a fresh process with this test alone, so no earlier test has created the
    // instance before the exit handler is registered.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endWhileConnected(), testing::ExitedWithCode(0), "");
}
