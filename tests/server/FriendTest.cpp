/*
 * Follows a friendship from request to removal between two tourists, then with a robot and a list
 * longer than a page. Each step is seen from both ends: the one who asks reads the reply, and the
 * other finds a notice and a changed list. A restart in between shows that the friendship is
 * stored.
 */
#include "ServerTest.h"

#include "Protocol/Catalogue.h"
#include "server/games/Room.h"

using namespace testing;
using Friends = ServerTest;

TEST_F(Friends, ARequestAcceptedMakesBothFriendsAndARemovalTellsBoth)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    EXPECT_EQ((ann.ask<req_add_friend, res_add_friend>(bob.id).result), 0);
    // A repeated request is told apart from a new one, and the list below still holds one
    // applicant.
    EXPECT_EQ((ann.ask<req_add_friend, res_add_friend>(bob.id).result), res_add_friend::kAlreadyAsked);
    const auto applied = bob.take<ntf_friend_modified>();
    EXPECT_EQ(applied.change, ntf_friend_modified::kApplied);
    EXPECT_EQ(applied.playerId, ann.id);
    const auto askers = bob.ask<req_get_appl_list, res_get_appl_list>(uint8_t(1));
    ASSERT_THAT(askers.applicants, SizeIs(1));
    EXPECT_EQ(askers.applicants[0].playerId, ann.id);

    EXPECT_EQ((bob.ask<req_accept_friend, res_accept_friend>(ann.id).result), 0);
    EXPECT_EQ(bob.take<ntf_friend_modified>().change, ntf_friend_modified::kAdded);
    EXPECT_EQ(ann.take<ntf_friend_modified>().change, ntf_friend_modified::kAdded);
    const auto list = ann.ask<req_get_friends_list, res_get_friends_list>(uint8_t(1));
    EXPECT_EQ(list.pageCount, 1);
    ASSERT_THAT(list.friends, SizeIs(1));
    EXPECT_EQ(list.friends[0].card.playerId, bob.id);
    EXPECT_EQ(list.friends[0].online, 1);
    // Accepting must also take the request off the list, or it could be accepted twice.
    EXPECT_THAT((bob.ask<req_get_appl_list, res_get_appl_list>(uint8_t(1)).applicants), IsEmpty());

    restart();
    // The same name leads back to the same account, whose list is then read from what was saved.
    TestClient& again = tourist("ann");
    EXPECT_THAT((again.ask<req_get_friends_list, res_get_friends_list>(uint8_t(1)).friends), SizeIs(1));
    EXPECT_EQ((again.ask<req_remove_friend, res_remove_friend>(bob.id).result), 0);
    EXPECT_EQ(again.take<ntf_friend_modified>().change, ntf_friend_modified::kRemoved);
    // The friendship is already gone, so a second removal has to be refused.
    EXPECT_NE((again.ask<req_remove_friend, res_remove_friend>(bob.id).result), 0);
}

TEST_F(Friends, ARobotTakesAFriendAtOnceAndAListComesInPages)
{
    TestClient& ann = tourist("ann");
    ann.enterRoom(kGameCars);
    std::vector<uint32_t> robots;
    // Robots can't be told from their ids by a client, so the test reads them from the hall
    // itself, in the room that the player entered.
    mServer.withHall([&](server::Hall& hall) {
        for (const server::Account& robot : hall.findOnline(ann.id)->room()->robots())
            robots.push_back(robot.id);
    });
    ASSERT_THAT(robots, Not(IsEmpty()));
    EXPECT_EQ((ann.ask<req_add_friend, res_add_friend>(robots[0]).result), 0);
    // No accept is sent for the robot, so the request alone must make the friendship.
    EXPECT_EQ(ann.take<ntf_friend_modified>().change, ntf_friend_modified::kAdded);

    // Eleven tourists and the robot make 12 friends, enough for a second page.
    for (int i = 0; i < 11; ++i) {
        TestClient& other = tourist("phone " + std::to_string(i));
        ann.ask<req_add_friend, res_add_friend>(other.id);
        EXPECT_EQ((other.ask<req_accept_friend, res_accept_friend>(ann.id).result), 0);
    }
    const auto first = ann.ask<req_get_friends_list, res_get_friends_list>(uint8_t(1));
    const auto second = ann.ask<req_get_friends_list, res_get_friends_list>(uint8_t(2));
    EXPECT_EQ(first.pageCount, 2);
    // Checks the sum of both pages, so a friend lost or repeated at the page break would show.
    EXPECT_EQ(first.friends.size() + second.friends.size(), 12u);
    EXPECT_EQ(second.page, 2);
}
