/*
 * Checks that the robots seated in game rooms behave as lasting accounts: they can be looked up,
 * liked, befriended and written to, before and after a restart. A test finds a robot through the
 * hall of the running server and then deals with it by id, using the same requests as for a
 * player. The other tests cover the notice of a like and the numbering of players.
 */
#include "ServerTest.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/games/Room.h"

using namespace testing;
using Robots = ServerTest;

namespace {

// The client must already be in a room, since the robot is looked up through it. The call to at
// throws if no robot sits there.
uint32_t firstRobotOf(server::LocalServer& server, const TestClient& client)
{
    uint32_t robot = 0;
    server.withHall([&](server::Hall& hall) { robot = hall.findOnline(client.id)->room()->robots().at(0).id; });
    return robot;
}

} // namespace

TEST_F(Robots, ARobotIsAnAccountThatOutlastsItsSeatAndARestart)
{
    TestClient& ann = tourist("ann");
    ann.enterRoom(kGameCars);
    const uint32_t robot = firstRobotOf(mServer, ann);
    // The card is kept from before the restart, to be compared with the stored one.
    const PlayerSimpleInfo seated = ann.ask<req_get_player_detail_info, res_get_player_detail_info>(robot).player.card;

    EXPECT_EQ((ann.ask<req_like_someone, res_like_someone>(robot).result), kResultOk);
    EXPECT_EQ((ann.ask<req_like_someone, res_like_someone>(robot).result), res_like_someone::kDailyLimit);
    EXPECT_EQ((ann.ask<req_add_friend, res_add_friend>(robot).result), kResultOk);
    EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(robot, std::string("Hello")).result), kResultOk);
    // The robot answers the letter with one of its own.
    EXPECT_EQ(ann.take<ntf_new_mail>().mail.senderId, robot);

    restart();
    TestClient& again = tourist("ann");
    const auto stored = again.ask<req_get_player_detail_info, res_get_player_detail_info>(robot);
    EXPECT_EQ(stored.result, kResultOk);
    EXPECT_EQ(stored.player.card.nickname.str(), seated.nickname.str());
    EXPECT_EQ(stored.player.card.avatarId, seated.avatarId);
    const auto friends = again.ask<req_get_friends_list, res_get_friends_list>(uint8_t(1));
    ASSERT_THAT(friends.friends, SizeIs(1));
    EXPECT_EQ(friends.friends[0].card.playerId, robot);
    // The clock has not moved, so the like given before the restart still counts for today.
    EXPECT_EQ((again.ask<req_like_someone, res_like_someone>(robot).result), res_like_someone::kDailyLimit);
}

TEST_F(Robots, APlayerWhoIsLikedHearsWhoLikedThem)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    EXPECT_EQ((bob.ask<req_like_someone, res_like_someone>(ann.id).count), 1);
    const auto top = ann.take<ntf_top>();
    EXPECT_EQ(top.kind, ntf_top::kLiked);
    EXPECT_THAT(top.arguments, ElementsAre(bob.detail().card.nickname.str()));
}

TEST_F(Robots, PlayersAreNumberedAfterTheRobotsThatSatDownFirst)
{
    // Connects without logging in, so that the robot's account exists before ann's is made. Her id
    // must still be the first player's.
    TestClient& ann = connect();
    // A robot's account may be older than every player's.
    mServer.withHall([](server::Hall& hall) { hall.robots().seat(CasinoBaseInfo{}); });
    ann.logIn("ann");
    EXPECT_EQ(ann.id, server::kFirstPlayerId);
}
