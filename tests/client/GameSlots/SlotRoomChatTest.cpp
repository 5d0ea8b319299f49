// Where the chat button rests in the slot rooms: clear of the player list, whose rows fill the screen's left edge,
// and of the room's buttons and pools, on the narrowest screen and the widest.

#include "Config/LocalSave.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotJPLabel.h"
#include "GameSlots/SlotMain.h"
#include "GameSlots/SlotUserList.h"
#include "GameSlots/SlotUserRow.h"
#include "GameSlots/YZMDataMng.h"
#include "NoticeLayer.h"
#include "Part/ButtonChat.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "engine/Menu.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

/// More than the list shows at once.
constexpr uint32_t kPlayers = 9;
constexpr uint32_t kFirstUid = 5000;
constexpr int64_t kGrandWin = 1'250'005;

class SlotRoomChat : public SceneFixture, public WithParamInterface<float> {
protected:
    SlotRoomChat() : SceneFixture(GetParam())
    {
        mHub.games().initGame();
        CShuihuRoom room;
        room.bets = {72, 144};
        room.maxScore = CRoomBase::kNoMaxScore;
        mHub.games().getShuihuGame()->rooms = {room, room};
        CYZMRoom yzm;
        yzm.bets = room.bets;
        yzm.maxScore = room.maxScore;
        mHub.games().getYZMGame()->rooms = {yzm, yzm};
        LocalSave::Get()->setSHJPTips(1);
        // As the lobby has it.
        scene().noticeLayer()->loadChatNode();
    }

    /// A full room, its first row with the big pool's win mark.
    static void fill(SlotData& model)
    {
        for (uint32_t uid = kFirstUid; uid < kFirstUid + kPlayers; ++uid) {
            CPlayerDetailInfo& player = *DataMng::Get()->players().getPlayerOrNew(uid);
            player.uid = uid;
            player.setName("Player " + std::to_string(uid));
            model.addUser(uid, 1);
        }
        model.updateUserWin(kFirstUid, SlotOtherUserItem::kBigPoolWin, kGrandWin);
    }

    /// What stands where the chat button must not: the list with its rows, the room's buttons and its pools.
    static std::vector<engine::Node*> roomParts()
    {
        std::vector<engine::Node*> parts;
        const auto add = [&](auto found) { parts.insert(parts.end(), found.begin(), found.end()); };
        add(shown<SlotUserList>());
        add(shown<engine::ImageItem>());
        add(shown<ButtonStore>());
        add(shown<ButtonCrate>());
        add(shown<SideMenu>());
        add(shown<SlotJPLabel>());
        return parts;
    }

    /// The overlaps of the chat button with the room's parts, once the room has settled.
    int chatOnTheRoom(GameLayerBase* room)
    {
        scene().replaceGame(room);
        wait(1);
        EXPECT_THAT(shown<SlotOtherUserItem>(), SizeIs(Ge(kPlayers - 2))) << "a list that fills the left edge";
        std::vector<engine::Node*> chat;
        std::ranges::copy(shown<ButtonChat>(), std::back_inserter(chat));
        EXPECT_THAT(chat, SizeIs(1));
        return overlaps(drawnBoxes(chat), drawnBoxes(roomParts()));
    }
};

TEST_P(SlotRoomChat, TheChatButtonCoversNoRowNorAnyButtonOfEitherMachine)
{
    SHDataMng::Get()->initGame(0);
    fill(*SHDataMng::Get());
    EXPECT_EQ(chatOnTheRoom(new SHMain(false)), 0) << "water margin";
    EXPECT_THAT(shownTexts(), Contains(HasSubstr(std::to_string(kGrandWin)))) << "the first row's win mark";
    for (const int room : {0, 1}) {
        YZMDataMng::Get()->initGame(room);
        fill(*YZMDataMng::Get());
        EXPECT_EQ(chatOnTheRoom(new YZMMain(room)), 0) << "three-board room " << room;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, SlotRoomChat, Values(kMinDesignWidth, kMaxDesignWidth));

} // namespace
