/*
 * Runs whole servers on temporary data folders to check what is left after a sudden end and what
 * happens when two servers want the same thing. The first test keeps its own account of a player's
 * score and compares it with what a new server reads from the folder. The second keeps one server
 * alive while others ask for its folder or its address.
 */
#include "DoomedServer.h"
#include "ServerTest.h"

#include "Protocol/FishingMessages.h"
#include "Protocol/StoreMessages.h"
#include "velk/Exception.h"

using namespace testing;
using server::LocalServer;

TEST(Process, WhatWasReportedSurvivesAKill)
{
    const TempFolder folder;
    const server::Options options{.dataFolder = folder.path()};
    // The optional lets reset end this server in the middle of the test, while the client is still
    // connected and in its room.
    std::optional<DoomedServer> doomed(options);

    TestClient client(doomed->address(), [] {});
    client.logIn("phone");
    const uint64_t order = client.ask<req_recharge_order, res_recharge_order>(1, 1).orderId;
    ASSERT_EQ((client.ask<req_gplay_recharge_verify, res_recharge_verify>(kReceiptLast, order, "paid").result), 0);
    int64_t expected = client.score();
    ASSERT_GT(expected, kStartingScore);
    client.enterRoom(kGameFishing);
    // Every shot costs 10 and may win something back, so the sum follows the score that the
    // replies have reported so far.
    for (uint32_t fish = 0; fish < 50; ++fish)
        expected += client.ask<req_fishing2_bet_info, res_fishing2_bet_info>(fish, 3, 10).win - 10;
    doomed.reset();

    LocalServer server(options);
    TestClient returning(server.address(), [] {});
    returning.logIn("phone");
    EXPECT_EQ(returning.score(), expected);
    server.withHall([](server::Hall& hall) { EXPECT_THAT(hall.playersOnline(), SizeIs(1)); });
}

TEST(Process, ASecondServerRunsBesideTheFirstOrSaysWhatIsInTheWay)
{
    const TempFolder folder;
    const LocalServer first({.dataFolder = folder.path("first")});
    const LocalServer second({.dataFolder = folder.path("second")});
    EXPECT_THAT(first.address(), AllOf(StartsWith("127."), Ne(second.address())));

    EXPECT_THAT([&] { LocalServer({.dataFolder = folder.path("first")}); },
                ThrowsMessage<velk::Exception>(AllOf(HasSubstr(folder.path("first")), HasSubstr("--data"))));
    EXPECT_THAT(
        [&] {
            LocalServer({first.address(), folder.path("third")});
        },
        ThrowsMessage<velk::Exception>(HasSubstr("cannot listen on " + first.address())));
}
