/*
 * Checks the queue that decides whose frame is handled next when many connections have some
 * waiting. Turns pass between addresses first and between the connections of an address second, so
 * an address gains nothing by opening more connections. Tests add frames that carry their own
 * origin, then take them out with next or takeAll and compare the order.
 */
#include "server/net/RequestTurns.h"

#include <gmock/gmock.h>

using namespace testing;
using server::RequestTurns;

namespace {

/// The frame's one byte names the connection and its number there.
RequestTurns::Frame frameOf(server::ConnectionId connection, uint8_t number)
{
    // Connection 3 with number 0 gives 48. Both have to stay below 16, or two frames could share a
    // byte.
    return {uint8_t(connection * 16 + number)};
}

std::vector<RequestTurns::Frame> drain(RequestTurns& turns)
{
    std::vector<RequestTurns::Frame> order;
    while (std::optional<RequestTurns::Request> request = turns.next())
        order.push_back(request->frame);
    return order;
}

} // namespace

TEST(RequestTurns, TakeFramesInTurnAcrossAddressesThenAcrossTheirConnections)
{
    RequestTurns turns(8, 32);
    // A crowd's two connections with three frames each, then a player's one.
    for (uint8_t number = 0; number < 3; ++number) {
        turns.add(1, "crowd", frameOf(1, number));
        turns.add(2, "crowd", frameOf(2, number));
    }
    turns.add(3, "player", frameOf(3, 0));

    // The crowd and the player alternate while both have frames, so the player's one frame comes
    // second although it was added last. After that the crowd's two connections take turns.
    EXPECT_THAT(drain(turns), ElementsAre(frameOf(1, 0), frameOf(3, 0), frameOf(2, 0), frameOf(1, 1), frameOf(2, 1),
                                          frameOf(1, 2), frameOf(2, 2)));
    EXPECT_TRUE(turns.isEmpty());
}

TEST(RequestTurns, BoundWhatAConnectionAndAnAddressMayHaveWaiting)
{
    // Two frames may wait for a connection and three for an address. Connection 3 has none
    // waiting, yet it is refused once the crowd has 2 + 1.
    RequestTurns turns(2, 3);
    turns.add(1, "crowd", frameOf(1, 0));
    EXPECT_TRUE(turns.hasRoom(1, "crowd"));
    turns.add(1, "crowd", frameOf(1, 1));
    EXPECT_FALSE(turns.hasRoom(1, "crowd")) << "the connection has its share";
    EXPECT_TRUE(turns.hasRoom(2, "crowd"));
    turns.add(2, "crowd", frameOf(2, 0));
    EXPECT_FALSE(turns.hasRoom(3, "crowd")) << "the address has its share";
    EXPECT_TRUE(turns.hasRoom(4, "player"));

    const std::optional<RequestTurns::Request> first = turns.next();
    ASSERT_TRUE(first);
    // Tells that the address was full before this frame left. Taking it makes room for connection
    // 1 and for the whole address.
    EXPECT_TRUE(first->addressWasFull);
    EXPECT_TRUE(turns.hasRoom(1, "crowd"));
    EXPECT_TRUE(turns.hasRoom(3, "crowd"));
}

TEST(RequestTurns, GiveAConnectionThatHasGoneItsFramesInOrder)
{
    RequestTurns turns(8, 32);
    for (uint8_t number = 0; number < 3; ++number)
        turns.add(1, "crowd", frameOf(1, number));
    turns.add(2, "crowd", frameOf(2, 0));

    EXPECT_THAT(turns.takeAll(1, "crowd"), ElementsAre(frameOf(1, 0), frameOf(1, 1), frameOf(1, 2)));
    // The first call has emptied the connection's queue, while connection 2 keeps its frame and
    // its turn.
    EXPECT_THAT(turns.takeAll(1, "crowd"), IsEmpty());
    EXPECT_TRUE(turns.hasRoom(3, "crowd"));
    EXPECT_THAT(drain(turns), ElementsAre(frameOf(2, 0)));
}
