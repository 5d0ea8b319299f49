// The players of a round game's room, ranked by their stake or their win.

#include "GameRound/Roster.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

Roster roster(Roster::Compare compare, std::initializer_list<RoundUser> users)
{
    Roster players(compare);
    for (const RoundUser& user : users) {
        // The row must exist before the whole record is written over it. The tests give uid, stake
        // and win, and the place starts at its default.
        players.addUser(user.uid);
        *players.findUser(user.uid) = user;
    }
    return players;
}

} // namespace

TEST(Roster, APlayerIsListedOnce)
{
    Roster players(Roster::Compare::Unsigned);
    players.addUser(5);
    players.addUser(5);
    players.addUser(6);
    EXPECT_THAT(players.users, SizeIs(2));
    players.removeUser(5);
    EXPECT_EQ(players.findUser(5), nullptr);
    EXPECT_THAT(players.users, ElementsAre(Field(&RoundUser::uid, 6)));
}

TEST(Roster, CountsEveryoneInTheRoomOnceWhetherItListsThePlayerOrNot)
{
    constexpr uint32_t kSelf = 7;
    Roster players(Roster::Compare::Unsigned);
    EXPECT_EQ(players.headCount(kSelf), 1u) << "alone in the room";
    players.addUser(5);
    players.addUser(6);
    // Two listed players and the unlisted player make 3. Listing the player as well must not make
    // it 4.
    EXPECT_EQ(players.headCount(kSelf), 3u);
    players.addUser(kSelf);
    EXPECT_EQ(players.headCount(kSelf), 3u);
}

TEST(Roster, UnsignedALossRanksAboveEveryWinAndOnlyTheFirstThreeWinnersArePlaced)
{
    // Read as unsigned, -50 is larger than 900, so player 2 comes first. Places 1 to 3 go to
    // players 2, 4 and 1, and the win of 20 comes fourth and keeps place 0.
    Roster wheels = roster(Roster::Compare::Unsigned, {{1, 0, 100}, {2, 0, -50}, {3, 0, 0}, {4, 0, 900}, {5, 0, 20}});
    wheels.sortUsers(false);
    EXPECT_THAT(wheels.users, ElementsAre(FieldsAre(2, _, -50, 1), FieldsAre(4, _, 900, 2), FieldsAre(1, _, 100, 3),
                                          FieldsAre(5, _, 20, 0), FieldsAre(3, _, 0, 0)));
    // Sorting by stake also clears the places that the sort by win gave.
    wheels.sortUsers(true);
    EXPECT_THAT(wheels.users, Each(Field(&RoundUser::winOrder, 0)));

    // Compared as signed, the loss comes last. Player 2 is second in the list but has won nothing,
    // so it gets no place.
    Roster cows = roster(Roster::Compare::Signed, {{1, 0, -50}, {2, 0, 0}, {3, 0, 10}});
    cows.sortUsers(false);
    EXPECT_THAT(cows.users, ElementsAre(FieldsAre(3, _, 10, 1), FieldsAre(2, _, 0, 0), FieldsAre(1, _, -50, 0)));
}
