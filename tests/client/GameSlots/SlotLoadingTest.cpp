// A slot room's loading layer: the players it lists, and the head count that it and the room's own line show.

#include "GameSlots/SlotLoading.h"
#include "Config/TextMng.h"
#include "Data/Formatting.h"
#include "Data/GameMng.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotMain.h"
#include "GameSlots/SlotUserList.h"
#include "GameSlots/YZMDataMng.h"
#include "Protocol/SlotMessages.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class SlotLoadingTest : public SceneFixture {
protected:
    SlotLoadingTest()
    {
        mHub.games().initGame();
        CShuihuRoom room;
        room.bets = {72, 144};
        room.maxScore = CRoomBase::kNoMaxScore;
        mHub.games().getShuihuGame()->rooms = {room, room};
        CYZMRoom square;
        square.bets = room.bets;
        square.maxScore = room.maxScore;
        mHub.games().getYZMGame()->rooms = {square, square};
        SHDataMng::Get()->initGame(0);
        YZMDataMng::Get()->initGame(0);
    }

    template <class Reply>
    void sendPlayers(std::initializer_list<uint32_t> uids)
    {
        Reply list;
        list.last = true;
        for (const uint32_t uid : uids)
            list.players.emplace_back().playerId = uid;
        mServer.push(list);
        // The room takes the loading layer's place by then.
        wait(0.5f);
    }
};

/// The player is never among the listed, and both screens count the others alone.
TEST_F(SlotLoadingTest, TheLoadingAndTheRoomCountTheSamePlayers)
{
    // Kept for reading after the room has replaced it.
    const engine::Ref<SHLoading> waterMargin = new SHLoading(false);
    scene().replaceGame(waterMargin.get());
    wait(0.1f);
    sendPlayers<res_shuihu_player_list>({11, kSelfUid, 12, 13});
    EXPECT_EQ(waterMargin->playersLabel()->text(), TextMng::getFmt("OnlinePlayers_D", 3));
    EXPECT_EQ(shown<SlotUserList>().at(0)->onlineStatus()->label()->text(),
              TextMng::getFmt("Onlines_SD", getCasinoNameByIndex(0), int64_t(3)));

    const engine::Ref<YZMLoading> threeBoard = new YZMLoading(0);
    scene().replaceGame(threeBoard.get());
    wait(0.1f);
    sendPlayers<res_yzm_player_list>({kSelfUid});
    EXPECT_EQ(threeBoard->playersLabel()->text(), TextMng::getFmt("OnlinePlayers_D", 0)) << "alone in the room";
}

} // namespace
