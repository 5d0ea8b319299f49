/*
 * Checks what a logged-in player gets from the server before play: the replies behind the lobby's
 * screens, the room lists, and the rules for entering and unlocking games. A test client sends a
 * request and reads the typed reply, while the test changes the same server directly through its
 * controls, such as which games are open or locked. The order of steps matters, because a client
 * that sits in a room is refused another until it leaves.
 */
#include "ServerTest.h"

#include "Protocol/Catalogue.h"
#include "Protocol/GameLib.h"

using namespace testing;
using Lobby = ServerTest;

TEST_F(Lobby, AnswersTheLoadingWithTheShapesThatTheScreensNeed)
{
    TestClient& client = tourist();
    const auto days = client.ask<req_sign_in_info, res_sign_in_info>().days;
    EXPECT_THAT(days, AllOf(SizeIs(7), Each(Property(&SignInClientInfo::items, Not(IsEmpty())))));
    EXPECT_THAT((client.ask<req_store_items, res_store_items>().packs), SizeIs(6));
    EXPECT_THAT((client.ask<req_newbie_store_items, res_newbie_store_items>().packs), SizeIs(4));
    EXPECT_THAT((client.ask<req_vip_store_items, res_vip_store_items>().packs), Not(IsEmpty()));
    EXPECT_EQ(client.score(), kStartingScore);
    EXPECT_THAT((client.ask<req_item_list, res_item_list>().items), Not(IsEmpty()));
    EXPECT_THAT((client.ask<req_mail_list, res_mail_list>().mails), IsEmpty());
    EXPECT_THAT((client.ask<req_crate_info, res_crate_info>().crates), SizeIs(5));
    EXPECT_THAT((client.ask<req_vip_info, res_vip_info>().levels), SizeIs(11));
    EXPECT_THAT((client.ask<req_red_envelope_list, res_red_envelope_list>().envelopes), SizeIs(9));
    EXPECT_THAT((client.ask<req_level_up_info, res_level_up_info>().gifts), Not(IsEmpty()));
    EXPECT_EQ((client.ask<req_get_friends_list, res_get_friends_list>(1).pageCount), 0);
    EXPECT_THAT((client.ask<req_get_common_info, res_get_common_info>().monthCard.pack.items()), Not(IsEmpty()));
    EXPECT_THAT((client.ask<req_game_list, res_game_list>().games), SizeIs(kGameKindCount));
    // An exact match, so the server has to answer from the same clock that the test reads.
    EXPECT_EQ((client.ask<req_get_server_time, res_get_server_time>().time), velk::Clock::wallSeconds());
    EXPECT_THAT((client.ask<req_get_game_switches, res_get_game_switches>().gameKinds), SizeIs(kGameKindCount));
}

TEST_F(Lobby, ListsEveryGamesRooms)
{
    TestClient& client = tourist();
    // An ASSERT inside the lambda leaves only the lambda. A wrong count therefore skips the
    // indexing for that game, and the remaining games are still checked.
    const auto expectRooms = [](const auto& list, size_t count) {
        ASSERT_EQ(list.rooms.size(), count) << list.kId;
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(size_t(list.rooms[i].base.roomId), i) << list.kId;
    };
    expectRooms(client.ask<req_benz_bmw_list, res_benz_bmw_list>(), 4);
    expectRooms(client.ask<req_forest_party_list, res_forest_party_list>(), 4);
    expectRooms(client.ask<req_gold_shark_list, res_gold_shark_list>(), 4);
    expectRooms(client.ask<req_nine_gates_list, res_nine_gates_list>(), 4);
    expectRooms(client.ask<req_cow_game_list, res_cow_game_list>(), 4);
    expectRooms(client.ask<req_yzm_list, res_yzm_list>(), 5);
    expectRooms(client.ask<req_shuihu_list, res_shuihu_list>(), 5);
    expectRooms(client.ask<req_fishing_list, res_fishing_list>(), 5);
}

TEST_F(Lobby, ANewPlayerEntersTheFirstRoomOfEveryOpenGameAndNoOther)
{
    TestClient& client = tourist();
    // Entering a casino is refused to a client that is in no room yet.
    EXPECT_NE((client.ask<req_enter_casino, res_enter_casino>(0).result), kResultOk);
    mServer.controls().openGames.reset(kGameForest);
    EXPECT_ANY_THROW(client.enterRoom(kGameForest));

    mServer.controls().openGames.set();
    // The refused rooms come first: once room 0 is entered, a refusal would no longer show that
    // the room number was the reason. Leaving at the end of each pass frees the client for the
    // next game.
    for (int game = 0; game < kGameKindCount; ++game) {
        EXPECT_ANY_THROW(client.enterRoom(GameKind(game), 1)) << game;
        EXPECT_ANY_THROW(client.enterRoom(GameKind(game), 200)) << game;
        EXPECT_NO_THROW(client.enterRoom(GameKind(game), 0)) << game;
        EXPECT_NE((client.ask<req_enter_casino, res_enter_casino>(0).result), kResultOk) << game;
        EXPECT_EQ((client.ask<req_leave_casino, res_leave_casino>().result), kResultOk) << game;
    }
}

TEST_F(Lobby, TheFifthLevelBringsAKeyThatUnlocksOneGame)
{
    // Locks exactly the open games, so that a refusal below comes from the lock and not from a
    // closed game.
    mServer.controls().lockedGames = mServer.controls().openGames;
    TestClient& client = tourist();
    const auto games = client.ask<req_game_list, res_game_list>().games;
    const auto unlock = [&](GameKind game) {
        return client.ask<req_unlock_game, res_unlock_game>(games[game].serverGameType).result == kResultOk;
    };
    EXPECT_FALSE(games[kGameCars].unlocked());
    EXPECT_FALSE(unlock(kGameCars));
    EXPECT_ANY_THROW(client.enterRoom(kGameCars));

    // The needs of levels 1 to 4 added up carry a new player to level 5, and the 3 extra points
    // must be left over as experience within that level.
    int64_t exp = 3;
    for (int level = 1; level < 5; ++level)
        exp += getExpNeedForLevel(level);
    grant(client, {kItemExp, exp});
    EXPECT_THAT(client.take<ntf_level_up>(), AllOf(Field(&ntf_level_up::level, 5), Field(&ntf_level_up::exp, 3)));

    // The level brought a single key: the first unlock spends it, so the second game stays locked.
    EXPECT_TRUE(unlock(kGameCars));
    EXPECT_FALSE(unlock(kGameFishing));
    // After the restart the unlocking can only come from what the server stored.
    restart();
    EXPECT_NO_THROW(tourist().enterRoom(kGameCars));
}
