/*
 * Feeds hand-written frames to the client's receive queue and records who takes them. Handlers and
 * the default callback of dispatch() append to one list, so its order is the result under test.
 * Client is shared by the whole program, so TearDown resets it while that list still exists.
 */
#include "protocol/network/Loopback.h"

#include "Protocol/Client.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int kId = 251;

struct Dispatch : testing::Test {
    void TearDown() override { Client::Reset(); }

    // Little-endian 16-bit words: 0400 is the length 4, which counts itself, and fb00 is the id
    // 251.
    void queue(const std::string& words = "0400 fb00", int times = 1)
    {
        const WireBytes frame = wire(words);
        for (int i = 0; i < times; ++i)
            client._pushBackRecvdMsg(static_cast<int>(frame.size()), reinterpret_cast<const char*>(frame.data()));
    }

    void dispatch()
    {
        client.tryHandleRecvedMsg([this](int id, unsigned long, void*) { calls.push_back(std::to_string(id)); });
    }

    Client::Handler note(const std::string& name)
    {
        return [this, name](unsigned long, void*) { calls.push_back(name); };
    }

    Client& client = *Client::Get();
    std::vector<std::string> calls;
};

} // namespace

// The empty handler takes no turn and leaves "first" in place. The id ffff reaches the default as
// the signed -1.
TEST_F(Dispatch, OneShotHandlersComeInOrderThenTheKeptOneThenTheDefault)
{
    client.setKeepHandler(kId, note("replaced"));
    client.setKeepHandler(kId, note("kept"));
    client.setHandler(kId, note("first"));
    client.setHandler(kId, {});
    client.setHandler(kId, note("second"));
    queue("0400 fc00");
    queue("0400 fb00", 4);
    dispatch();

    client.setKeepHandler(kId, {});
    queue();
    queue("0400 ffff");
    dispatch();
    EXPECT_THAT(calls, ElementsAre("252", "first", "second", "kept", "kept", "251", "-1"));
}

// The kept handler reads its captured name after removing itself, so the client must keep a
// running handler alive until it returns.
TEST_F(Dispatch, AHandlerMayRegisterAndRemoveHandlersOfItsOwnId)
{
    client.setHandler(kId, [this](unsigned long, void*) { client.setHandler(kId, note("again")); });
    client.setKeepHandler(kId, [this, name = std::string("a kept handler that removed itself")](unsigned long, void*) {
        client.setKeepHandler(kId, {});
        calls.push_back(name);
    });
    queue("0400 fb00", 4);
    dispatch();
    EXPECT_THAT(calls, ElementsAre("again", "a kept handler that removed itself", "251"));
}

TEST_F(Dispatch, FramesThatArriveMeanwhileWaitForTheNextCall)
{
    client.setKeepHandler(kId, [this](unsigned long, void*) { queue(); });
    queue();
    dispatch();
    EXPECT_EQ(client.getRecvedMsgCount(), 1u);
}

// The throwing one-shot is used up with its frame, so the third frame falls to the default. The
// second call ends at the false length.
TEST_F(Dispatch, AThrowingHandlerOrAFalseLengthCostsOnlyItsOwnFrame)
{
    const LoggedLines log;
    client.setHandler(kId, [](unsigned long, void*) { throw std::runtime_error("handler"); });
    queue();
    queue("0500 fb00");
    queue();

    EXPECT_THROW(dispatch(), std::runtime_error);
    dispatch();
    EXPECT_THAT(calls, ElementsAre());
    dispatch();
    EXPECT_THAT(calls, ElementsAre("251"));
    EXPECT_THAT(log.lines, ElementsAre("error length:4"));
}
