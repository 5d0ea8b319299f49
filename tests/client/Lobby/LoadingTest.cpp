/*
 * Walks the loading layer through its chain of requests by playing the server, one reply at a
 * time. The chain is strictly ordered: a request goes out after the previous step has ended, so
 * the helpers answer in that same order and later tests build on them to reach the step they need.
 * Replies land in the hub, where most checks look. Other tests break the chain with spoilt,
 * endless or late replies and check whether the loading goes on, stops or ignores them.
 */
#include "Lobby/LobbyLoadingLayer.h"

#include "Lobby/LobbyCasinoLayer.h"
#include "Lobby/LobbyLayer.h"

#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/FriendsMng.h"
#include "Data/GameMng.h"
#include "Data/LocalAccountsMng.h"
#include "Data/PlayerCache.h"
#include "Data/VipMng.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuLayer.h"
#include "PagedReply.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/StoreMessages.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

/// Longer than one turn of the pump.
constexpr float kTick = 0.25f;
// Sixteen steps are answered through the helpers below, from the sign-in info to the game
// switches; the last one runs after them.
constexpr size_t kStepCount = 17;

class LobbyLoadingTest : public SceneFixture {
protected:
    LobbyLoadingTest()
    {
        scene().replaceGame(mLayer = new LobbyLoadingLayer);
        // Lets the layer send its first request, so a test can answer it right away.
        wait(kTick);
    }

    // One step of the chain: takes the request, sends its reply and waits until the next step has
    // had time to begin. Request has to be named at the call, as it cannot be deduced from the
    // reply.
    template <class Request>
    void answer(auto reply)
    {
        mServer.take<Request>();
        mServer.push(reply);
        wait(kTick);
    }

    /// The steps before the VIP table, with empty replies.
    void answerUpToVip()
    {
        answer<req_sign_in_info>(res_sign_in_info{});
        answer<req_store_items>(res_store_items{});
        answer<req_newbie_store_items>(res_newbie_store_items{});
        answer<req_vip_store_items>(res_vip_store_items{});
        // The detail has to carry the player's own id, or it is not taken over; its level of 12
        // then marks it as read.
        answer<req_get_player_detail_info>(ownDetail());
        answer<req_item_list>(res_item_list{});
        answer<req_mail_list>(res_mail_list{});
        answer<req_crate_info>(res_crate_info{});
    }

    /// The steps before the friend list, with empty replies.
    void answerUpToFriends()
    {
        answerUpToVip();
        answer<req_vip_info>(res_vip_info{});
        answer<req_red_envelope_list>(res_red_envelope_list{});
        answer<req_level_up_info>(res_level_up_info{});
    }

    void answerFromCommonInfo(res_game_list games = sevenGames())
    {
        answer<req_get_common_info>(res_get_common_info{});
        answer<req_game_list>(games);
        answer<req_get_server_time>(res_get_server_time{});
        answer<req_get_game_switches>(res_get_game_switches{});
    }

    static res_get_player_detail_info ownDetail(uint32_t uid = kSelfUid)
    {
        res_get_player_detail_info reply;
        reply.player.card.playerId = uid;
        reply.player.level = 12;
        return reply;
    }

    static res_game_list sevenGames()
    {
        res_game_list reply;
        reply.games.resize(7);
        return reply;
    }

    // Puts one friend on each page, so the ids in the hub tell which pages were taken.
    static res_get_friends_list friendsPage(uint8_t page, uint8_t count, uint32_t uid)
    {
        res_get_friends_list reply;
        reply.page = page;
        reply.pageCount = count;
        reply.friends.resize(1);
        reply.friends[0].card.playerId = uid;
        return reply;
    }

    /// Answers each page asked for with the page given, which says that there is one more. Checks that the loading
    /// goes on once the list ends and hears no more of it; gives the number of friends taken.
    size_t answerFriendsWith(uint8_t (*pageGiven)(uint8_t asked))
    {
        answerUpToFriends();
        // Goes on while the friend request is the sole one waiting, and so ends by itself when the
        // client moves to the next step.
        for (uint8_t asked = 1; pending() == std::vector<int>{req_get_friends_list::kId}; ++asked) {
            EXPECT_EQ(mServer.take<req_get_friends_list>().page, asked);
            const uint8_t given = pageGiven(asked);
            // The count is one more than the given page, so no page looks like the last. The
            // friend's id follows the number asked for, which keeps friends distinct even if the
            // page number repeats.
            mServer.push(friendsPage(given, uint8_t(given + 1), 2000u + asked));
            wait(kTick);
            // A client without a limit would keep this loop running, so one request past the cap
            // fails the test and leaves.
            if (asked > PagedReply::kMostPages) {
                ADD_FAILURE() << "the client asks on";
                break;
            }
        }
        EXPECT_THAT(pending(), ElementsAre(req_get_common_info::kId)) << "the next step";
        // Clears the log, so that the emptiness checked below speaks of what the late page caused.
        mServer.forgetRequests();
        const size_t taken = mHub.friends().friends.size();

        // A late page is nobody's.
        mServer.push(friendsPage(1, 2, 3000));
        wait(kTick);
        EXPECT_EQ(mHub.friends().friends.size(), taken);
        EXPECT_THAT(pending(), IsEmpty());
        return taken;
    }

    // Gives the width of the visible bar, or fails the test and gives -1, a width no check
    // accepts.
    float barWidth() const
    {
        for (engine::Sprite* sprite : shown<engine::Sprite>())
            if (sprite->frame().texture && sprite->frame().texture->name() == "image_loading_progress_bar.png")
                return sprite->size().width;
        ADD_FAILURE() << "no progress bar";
        return -1;
    }

    /// Without the heartbeat and the funnel's reports.
    std::vector<int> pending()
    {
        std::vector<int> ids = mServer.requestIds();
        // Removes them from the copy, not from the server's log, where the first test still counts
        // the reports. They are sent alongside the chain and would upset the exact comparisons.
        std::erase_if(ids, [](int id) { return id == req_heartbeat::kId || id == req_retained_node_completed::kId; });
        return ids;
    }

    // Turns false when the scene lets go of the layer, which is how the tests see that the loading
    // has ended.
    engine::WeakRef<LobbyLoadingLayer> mLayer;
};

} // namespace

TEST_F(LobbyLoadingTest, AsksForEachPartInTurnWithTheBarShowingTheStepsDone)
{
    EXPECT_FALSE(scene().menuLayer()->isVisible());
    EXPECT_TRUE(showsText(TextMng::get("OnLoading")));
    EXPECT_EQ(barWidth(), 0);
    EXPECT_THAT(pending(), ElementsAre(310));

    answerUpToFriends();
    // A page count of 0 is not above page 1, so the list ends after a single page.
    answer<req_get_friends_list>(friendsPage(1, 0, 2001));
    answerFromCommonInfo();
    wait(kTick);
    EXPECT_FALSE(mLayer);
    EXPECT_TRUE(dynamic_cast<LobbyLayer*>(scene().gameLayer())) << "the lobby follows";
    EXPECT_THAT(mServer.requestIds(), Contains(375).Times(2)) << "the funnel's two reports";
    EXPECT_EQ(mHub.self->level, 12);
    EXPECT_EQ(mHub.games().getGameInfo(0)->title, TextMng::get("GameJinShaYinSha"));
}

TEST_F(LobbyLoadingTest, TheBarStopsShortOfTheEndWhileTheLastStepRuns)
{
    answerUpToFriends();
    answer<req_get_friends_list>(friendsPage(1, 1, 2001));
    answerFromCommonInfo();
    float widest = 0;
    // The layer vanishes when the lobby replaces it, so the loop checks for it before reading the
    // bar. Twenty frames limit the wait should it stay.
    for (int frame = 0; frame < 20 && mLayer; ++frame) {
        widest = std::max(widest, barWidth());
        wait(Screen::kFrameSeconds);
    }
    // Sixteen of seventeen steps are done while the last runs, so the bar reaches 744 × 16 / 17,
    // about 700.2, and not its full 744.
    EXPECT_NEAR(widest, 744.0f * 16 / kStepCount, 0.5f);
}

TEST_F(LobbyLoadingTest, FriendsArePagedWhileThePageIsBelowTheCount)
{
    answerUpToFriends();
    EXPECT_EQ(mServer.take<req_get_friends_list>().page, 1);
    // Pages 1 and 2 are below the count of 3, so each leads to another request.
    mServer.push(friendsPage(1, 3, 2001));
    wait(kTick);
    EXPECT_EQ(mServer.take<req_get_friends_list>().page, 2);
    mServer.push(friendsPage(2, 3, 2002));
    wait(kTick);
    EXPECT_EQ(mServer.take<req_get_friends_list>().page, 3);
    // A page past the count ends the list as well.
    mServer.push(friendsPage(4, 3, 2003));
    wait(kTick);
    EXPECT_THAT(pending(), ElementsAre(327));

    std::vector<uint32_t> friends;
    for (const FriendData& pal : mHub.friends().friends)
        friends.push_back(pal.uid);
    // The friend on page 4 is kept too: the page number ends the list, but its content is still
    // taken.
    EXPECT_THAT(friends, ElementsAre(2001, 2002, 2003));
    EXPECT_TRUE(mHub.players().getPlayer(2003));
}

TEST_F(LobbyLoadingTest, AFriendsListThatRepeatsAPageEndsThereAndTheLoadingGoesOn)
{
    // The first page is taken. The second request is answered with page 1 again, which ends the
    // list, and the friend on the repeated page is not added.
    EXPECT_EQ(answerFriendsWith([](uint8_t) -> uint8_t { return 1; }), 1u);
}

TEST_F(LobbyLoadingTest, AFriendsListThatNeverEndsStopsAtTheMostPagesAndTheLoadingGoesOn)
{
    // The pages rise properly here, so the repeat check does not apply and the cap ends the list,
    // with one friend from each page.
    EXPECT_EQ(answerFriendsWith([](uint8_t asked) { return asked; }), size_t(PagedReply::kMostPages));
}

TEST_F(LobbyLoadingTest, ALoadingThatClosesStopsHearingTheFriendsList)
{
    answerUpToFriends();
    // The request is taken but left unanswered, so a reply is still due when the layer closes.
    mServer.take<req_get_friends_list>();
    scene().replaceGame(new GameLayerBase);
    wait(kTick);
    mServer.push(friendsPage(1, 3, 2001));
    std::vector<int> unclaimed;
    // Called straight after the push, with no wait in between, so the reply is still in the queue.
    // The function receives messages that found no listener, and the friend page turning up there
    // shows that the closed layer no longer listens.
    Client::Get()->tryHandleRecvedMsg([&](int id, unsigned long, void*) { unclaimed.push_back(id); });
    EXPECT_THAT(unclaimed, ElementsAre(res_get_friends_list::kId));
    EXPECT_THAT(mHub.friends().friends, IsEmpty());
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(LobbyLoadingTest, StoresTheVipTableAsWhatEachLevelNeedsToBeLeft)
{
    answerUpToVip();
    res_vip_info table;
    table.levels.resize(3);
    // Each level stores the amount of the level after it: level 0 gets 100 and level 1 gets 500.
    // The last has no successor and gets a billion.
    const uint32_t amounts[] = {0, 100, 500};
    for (uint8_t level = 0; level < 3; ++level)
        table.levels[level] = {level, amounts[level], {}};
    // The first reward slot stays zero, so the list must skip it and still find the pair in the
    // second.
    table.levels[1].rewards[1] = {kItemKey, 2};
    answer<req_vip_info>(table);

    std::vector<int> thresholds;
    for (const CVipData& level : mHub.vip().levels)
        thresholds.push_back(level.threshold);
    EXPECT_THAT(thresholds, ElementsAre(100, 500, 1'000'000'000));
    EXPECT_EQ(mHub.vip().levels[1].rewards.size(), 1u) << "a zero pair does not end the list";
}

TEST_F(LobbyLoadingTest, AVipTableWithASpoiltRowIsNotTaken)
{
    answerUpToVip();
    res_vip_info table;
    table.levels.resize(3);
    // The middle amount is too large for a signed 32-bit integer. The rows around it are fine, yet
    // the table is refused as a whole.
    const uint32_t amounts[] = {0, 0xFFFF'FFFF, 500};
    for (uint8_t level = 0; level < 3; ++level)
        table.levels[level] = {level, amounts[level], {}};
    answer<req_vip_info>(table);
    EXPECT_THAT(mHub.vip().levels, IsEmpty());
    EXPECT_THAT(mServer.requestIds(), Contains(req_red_envelope_list::kId)) << "the loading goes on";
}

TEST_F(LobbyLoadingTest, ADetailOfAnotherPlayerLeavesTheOwnRecord)
{
    // Differs from the 12 in the reply, so a wrongly accepted detail would show.
    mHub.self->level = 7;
    answer<req_sign_in_info>(res_sign_in_info{});
    answer<req_store_items>(res_store_items{});
    answer<req_newbie_store_items>(res_newbie_store_items{});
    answer<req_vip_store_items>(res_vip_store_items{});
    answer<req_get_player_detail_info>(ownDetail(kSelfUid + 1));
    EXPECT_EQ(mHub.self->level, 7);
    EXPECT_THAT(pending(), ElementsAre(850)) << "the loading goes on";
}

TEST_F(LobbyLoadingTest, AGameListLongerThanTheGamesWarnsOnceAndGoesOn)
{
    answerUpToFriends();
    answer<req_get_friends_list>(friendsPage(1, 0, 2001));
    answer<req_get_common_info>(res_get_common_info{});
    res_game_list nine;
    nine.games.resize(9);
    // Marks an entry that lies past the usual seven, to show that entries are still stored
    // although the list is too long.
    nine.games[7].serverGameType = 8;
    answer<req_game_list>(nine);
    // The outer matcher allows exactly one alert, the inner one looks for the text among its
    // parts.
    EXPECT_THAT(mJava.alerts(), ElementsAre(IsSupersetOf({"Game List Wrong"})));
    EXPECT_EQ(mHub.games().getGameInfo(7)->serverType, 8);
    EXPECT_THAT(pending(), ElementsAre(155));
}

TEST_F(LobbyLoadingTest, AReplyThatDoesNotParseStopsTheLoadingThere)
{
    mServer.take<req_sign_in_info>();
    // Sends raw bytes, because a message built from its struct would parse.
    mServer.pushFrame({4, 0, 0x37, 0x01});
    wait(kTick);
    // A good reply to the same request comes too late: the step count stays at 1, so the chain is
    // not taken up again.
    mServer.push(res_sign_in_info{});
    wait(5);
    EXPECT_EQ(mLayer->startedSteps(), 1);
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(LobbyLoadingTest, AGameListThatDoesNotParseIsDroppedAfterItsAlert)
{
    answerUpToFriends();
    answer<req_get_friends_list>(friendsPage(1, 0, 2001));
    answer<req_get_common_info>(res_get_common_info{});
    mServer.take<req_game_list>();
    // Read before the broken frame, so the later comparison shows that no further step began.
    const int steps = mLayer->startedSteps();
    mServer.pushFrame({5, 0, 0x5f, 0x01, 0x07});
    wait(5);
    EXPECT_THAT(mJava.alerts(), ElementsAre(Contains("Msg Error:351")));
    EXPECT_EQ(mLayer->startedSteps(), steps);
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(LobbyLoadingTest, SkipsGameKindsThatAreNoGame)
{
    answerUpToFriends();
    answer<req_get_friends_list>(friendsPage(1, 0, 2001));
    res_get_game_switches switches;
    switches.gameKinds = {3, 9, 4, -1};
    answer<req_get_common_info>(res_get_common_info{});
    answer<req_game_list>(sevenGames());
    answer<req_get_server_time>(res_get_server_time{});
    answer<req_get_game_switches>(switches);
    // The two values that name no game are dropped one by one, and the rest keep their order.
    EXPECT_THAT(RemoteConfig::Get()->getGameAccess(), ElementsAre(3, 4));
}

TEST_F(LobbyLoadingTest, AGuestReadsOneOfTheTwoWarningsInPlaceOfTheLoadingText)
{
    mHub.getAccountsMng().addAccount({.uid = kSelfUid, .type = AccType::Tourist});
    // The fixture's layer was built before the account existed, so a new one is needed that sees
    // the player as a guest.
    scene().replaceGame(new LobbyLoadingLayer);
    wait(kTick);
    const Texts texts = shownTexts();
    EXPECT_THAT(texts, Not(Contains(TextMng::get("OnLoading"))));
    // Which warning appears is not fixed, so the two counts are added and must come to exactly
    // one.
    EXPECT_EQ(std::ranges::count(texts, TextMng::get("TempAccountWarning")) +
                  std::ranges::count(texts, TextMng::get("TempAccountDelete")),
              1);
}

TEST_F(LobbyLoadingTest, TheFishingEditionGoesStraightToTheFishingRooms)
{
    // Set after the fixture has built the layer, so this holds as long as the switch is read
    // later, when the chain ends.
    RemoteConfig::Get()->k_tovramelina = true;
    res_game_list games = sevenGames();
    // The list is indexed by game kind, and the type given here is what the request to enter must
    // carry.
    games.games[kGameFishing].serverGameType = 4;
    answerUpToFriends();
    answer<req_get_friends_list>(friendsPage(1, 0, 2001));
    answerFromCommonInfo(games);
    wait(kTick);
    EXPECT_EQ(mServer.take<req_enter_game>().serverGameType, 4);
    EXPECT_EQ(mHub.games().currentGame, kGameFishing);
    mServer.push(res_enter_game{});
    wait(kTick);
    const auto* lobby = dynamic_cast<LobbyLayer*>(scene().gameLayer());
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(lobby->roomPage());
    EXPECT_EQ(lobby->roomPage()->gameKind(), kGameFishing);
}

TEST_F(LobbyLoadingTest, ARefusedFishingEntryIsShownThoughTheDialogsWereHidden)
{
    RemoteConfig::Get()->k_tovramelina = true;
    answerUpToFriends();
    answer<req_get_friends_list>(friendsPage(1, 0, 2001));
    answerFromCommonInfo();
    wait(kTick);
    EXPECT_EQ(mServer.take<req_enter_game>().serverGameType, 0) << "the list had no fishing game open";
    res_enter_game refused;
    refused.result = 2;
    mServer.push(refused);
    wait(kTick);
    // After a refusal the layer is not replaced. The loading keeps the menu layer hidden, so it
    // has to be made visible again for this message to be seen.
    EXPECT_TRUE(mLayer) << "the loading stays";
    EXPECT_TRUE(showsText(TextMng::getFmt("ErrorMsg_DD", 353, 2)));
}
