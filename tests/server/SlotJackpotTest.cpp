// The slot rooms' pools, collections and special room, as a client hears them.

#include "ServerTest.h"

#include "Protocol/CasinoMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/SlotMessages.h"
#include "server/games/SlotRoom.h"
#include "server/hall/Hall.h"

using namespace testing;
using Force = server::Controls::SlotForce;

class SlotJackpots : public ServerTest {
protected:
    // Writes straight into the online account, so a test needs no spins to fill a collection. It
    // touches the collection of kGameWaterMargin alone.
    void setCollection(SameWinInfo collection)
    {
        mServer.withHall([&](server::Hall& hall) {
            server::SlotRoom::setCollection(*hall.findOnline(mClient.id), kGameWaterMargin, collection);
        });
    }

    // One full board of each collectable kind is the least that completes a collection. Passing 1
    // marks it as having opened the special room already.
    static SameWinInfo complete(uint16_t opened = 0)
    {
        SameWinInfo collection{.allOpened = opened};
        for (int kind = server::SlotRoom::kFirstCollection; kind <= server::SlotRoom::kLastCollection; ++kind)
            collection.counts[kind] = 1;
        return collection;
    }

    TestClient& mClient = tourist();
};

/// The winner's score is credited first; then the whole room hears of the win, and the pool starts again lower.
TEST_F(SlotJackpots, AWonPoolIsCreditedThenAnnouncedAfterTheSpin)
{
    mClient.enterRoom(kGameWaterMargin);
    const auto before = mClient.take<ntf_shuihu_jackpot>();
    // Drops what came on entering, after the pools have been read, so that the order checked below
    // starts with the spin.
    mClient.forgetPending();
    mServer.controls().forcedJackpots[kGameWaterMargin].push_back(kJackpotFirstSmall);
    const auto spin = mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(0));
    ASSERT_EQ(spin.result, 0);
    // A further round trip brings in what the server sent after the spin's answer, before the
    // pending ids are read.
    mClient.ask<req_get_server_time, res_get_server_time>();
    const std::vector<uint16_t> order = mClient.pendingIds();
    const auto credited = std::ranges::find(order, ntf_player_score_changed::kId);
    // A credit that never came would be found at the end of the list, and the comparison would
    // fail.
    EXPECT_LT(credited, std::ranges::find(order, ntf_shuihu_got_jackpot::kId));

    const auto win = mClient.take<ntf_shuihu_got_jackpot>();
    EXPECT_EQ(win.jackpotKind, kJackpotFirstSmall);
    EXPECT_EQ(win.winner.playerId, mClient.id);
    // A small pool pays half of what it holds, fed by the spin.
    EXPECT_NEAR(double(win.amount), double(before.firstSmallPool) / 2, double(before.firstSmallPool) / 100);
    // The newest notice holds the pools after the win. A small pool of 10,000 that paid about
    // 5,000 must stand lower than before, while the big pool, which was not won, may only have
    // grown.
    const auto after = mClient.takeAll<ntf_shuihu_jackpot>().back();
    EXPECT_LT(after.firstSmallPool, before.firstSmallPool);
    EXPECT_GE(after.bigPool, before.bigPool);

    // The room list carries the live pools.
    const auto list = mClient.ask<req_shuihu_list, res_shuihu_list>();
    EXPECT_EQ(list.rooms.at(0).firstSmallPool, after.firstSmallPool);
    EXPECT_EQ(list.bigPool, after.bigPool);
}

TEST_F(SlotJackpots, EveryFullBoardCountsInTheCollection)
{
    mClient.enterRoom(kGameThreeBoard);
    mServer.controls().forcedSpins[kGameThreeBoard].push_back({Force::Full, Slot::kAllWild});
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    ASSERT_EQ((mClient.ask<req_yzm_bet, res_yzm_bet>(uint8_t(0)).result), 0);
    const auto collection = mClient.ask<req_get_yzm_same_win_info, res_get_yzm_same_win_info>().collection;
    for (int kind = 0; kind < 12; ++kind)
        EXPECT_EQ(collection.counts[kind], kind == Slot::kAllWild ? 1 : 0) << kind;
    // Collections are kept per game: a full board in one leaves the other's count at 0.
    EXPECT_EQ((mClient.ask<req_get_sh_same_win_info, res_get_sh_same_win_info>().collection.counts[Slot::kAllWild]), 0);
}

/// Only a complete collection that has not opened it lets a player in; its one pool stands in all three places, its
/// spin wins it, and it cannot be played again.
TEST_F(SlotJackpots, TheSpecialRoomIsOpenedOnceByACompleteCollection)
{
    constexpr uint8_t kSpecialRoom = 4;
    const uint8_t type = mClient.ask<req_game_list, res_game_list>().games.at(kGameWaterMargin).serverGameType;
    // Enters the game without choosing a room, because the answers to the room request are what
    // the test is about.
    ASSERT_EQ((mClient.ask<req_enter_game, res_enter_game>(type).result), kResultOk);
    // Lacking a single kind is enough to be turned away.
    SameWinInfo oneShort = complete();
    oneShort.counts[server::SlotRoom::kLastCollection] = 0;
    setCollection(oneShort);
    EXPECT_NE((mClient.ask<req_enter_casino, res_enter_casino>(kSpecialRoom).result), 0);
    // This collection has all its kinds, so only the opened mark can be the reason for the
    // refusal.
    setCollection(complete(1));
    EXPECT_NE((mClient.ask<req_enter_casino, res_enter_casino>(kSpecialRoom).result), 0);

    setCollection(complete());
    ASSERT_EQ((mClient.ask<req_enter_casino, res_enter_casino>(kSpecialRoom).result), 0);
    const auto pools = mClient.take<ntf_shuihu_jackpot>();
    EXPECT_EQ(pools.firstSmallPool, pools.bigPool);
    EXPECT_EQ(pools.secondSmallPool, pools.bigPool);

    // No jackpot is forced here: the room itself has to make the spin win.
    ASSERT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(0)).result), 0);
    mClient.ask<req_get_server_time, res_get_server_time>();
    const auto win = mClient.take<ntf_shuihu_got_jackpot>();
    EXPECT_EQ(win.jackpotKind, kJackpotBig);
    EXPECT_GT(win.amount, 0);
    // The win sets the opened mark, which is what keeps the same collection from opening the room
    // again. The player is still inside, so the next spin has to be refused by the room itself.
    EXPECT_EQ((mClient.ask<req_get_sh_same_win_info, res_get_sh_same_win_info>().collection.allOpened), 1);
    EXPECT_EQ((mClient.ask<req_shuihu_bet, res_shuihu_bet>(uint8_t(0)).result), server::SlotRoom::kSpecialSpinPlayed);
}
