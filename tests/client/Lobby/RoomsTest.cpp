#include "Lobby/LobbyCasinoLayer.h"

#include "Config/RemoteConfig.h"
#include "Data/GameMng.h"
#include "Lobby/CarsCasino.h"
#include "Lobby/OnLobbyEnterRoom.h"
#include "Lobby/SharkCasino.h"
#include "Lobby/ShuihuCasino.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuStore.h"
#include "Menu/MenuTips.h"
#include "Part/ActiveNumber.h"
#include "Protocol/CarMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/SharkMessages.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

#include <limits>

using namespace testing;

namespace {

constexpr float kTick = 0.25f;

CasinoBaseInfo head(uint8_t roomId)
{
    CasinoBaseInfo base;
    base.roomId = roomId;
    return base;
}

class RoomsTest : public SceneFixture {
protected:
    RoomsTest()
    {
        scene().replaceGame(mLobby = new RecordingLayer(mEvents));
        mSelf.level = 10;
        mSelf.score = 5000;
    }

    /// Opens the page of that game, and answers its list request.
    template <class Request>
    LobbyCasinoLayer* open(int gameKind, auto reply)
    {
        auto* page = mLobby->addChild(new LobbyCasinoLayer(gameKind, note("left")));
        wait(kTick);
        mServer.take<Request>();
        mServer.push(reply);
        wait(kTick);
        return page;
    }

    template <class Entry>
    static std::vector<float> xs(const std::vector<Entry*>& entries)
    {
        std::vector<float> found;
        for (const Entry* entry : entries)
            found.push_back(entry->position().x);
        return found;
    }

    RecordingLayer* mLobby;
};

res_benz_bmw_list carRooms(size_t count)
{
    res_benz_bmw_list reply;
    for (uint8_t id = 0; id < count; ++id)
        reply.rooms.push_back({head(id), 100, {{5}, {0}, {10}}});
    return reply;
}

} // namespace

TEST_F(RoomsTest, TheCarRoomsTakeTheirChipsUpToTheFirstZeroAndStandInARow)
{
    auto* page = open<req_benz_bmw_list>(kGameCars, carRooms(4));
    const auto& rooms = mHub.games().getCarsGame()->rooms;
    ASSERT_EQ(rooms.size(), 4u);
    EXPECT_THAT(rooms[0].chips, ElementsAre(5));
    EXPECT_EQ(rooms[0].betLimit, 100);
    EXPECT_EQ(rooms[0].maxScore, CRoomBase::kNoMaxScore);

    auto* list = dynamic_cast<CarsCasino*>(page->roomList());
    ASSERT_TRUE(list);
    EXPECT_THAT(xs(list->entries()), ElementsAre(179.5f, 504.5f, 829.5f, 1154.5f));
    EXPECT_EQ(sounds().back(), "sound_cars_bg0.mp3");
}

TEST_F(RoomsTest, RowsSqueezeBeyondFourAndRoomsPastTheArtLookLikeTheLast)
{
    const struct {
        int index, count;
        float x;
    } cases[] = {{0, 1, 667}, {0, 4, 179.5f}, {0, 5, 173.4f}, {4, 5, 1160.6f}, {1, 2, 829.5f}};
    for (const auto& c : cases)
        EXPECT_NEAR(LobbyCasinoItem::RowX(c.index, c.count), c.x, 0.01f) << c.index << " of " << c.count;

    auto* page = open<req_benz_bmw_list>(kGameCars, carRooms(6));
    EXPECT_EQ(dynamic_cast<CarsCasino*>(page->roomList())->entries().size(), 6u);
}

TEST_F(RoomsTest, NamesStartPulsingOneAfterTheOther)
{
    auto* list = dynamic_cast<CarsCasino*>(open<req_benz_bmw_list>(kGameCars, carRooms(3))->roomList());
    const auto pulsing = [&] {
        return std::ranges::count_if(list->entries(),
                                     [](auto* entry) { return entry->nameSprite()->actionCount() > 0; });
    };
    EXPECT_EQ(pulsing(), 0);
    wait(0.4f);
    EXPECT_EQ(pulsing(), 1);
    wait(0.8f);
    EXPECT_EQ(pulsing(), 3);
    wait(0.5f);
    EXPECT_FALSE(list->isScheduled("OnNameAct"));
}

TEST_F(RoomsTest, GoldSharkRoomsSkipZeroChipsAndShowTheirTicketsWhateverTheSwitch)
{
    RemoteConfig::Get()->tickets_use = false;
    res_gold_shark_list reply;
    CasinoBaseInfo base = head(0);
    base.awardsTickets = 1;
    reply.rooms.push_back({base, 100, {{5}, {0}, {10}, {0}, {0}}});
    open<req_gold_shark_list>(kGameShark, reply);

    const auto& rooms = mHub.games().getSharkGame()->rooms;
    EXPECT_THAT(rooms[0].chips, ElementsAre(5, 10));
    EXPECT_TRUE(rooms[0].awardsTickets);
    EXPECT_THAT(shown<engine::Sprite>(), Contains(Truly([](engine::Sprite* sprite) {
                    return sprite->frame().texture->name() == "image_share_ticket_state.png";
                })));
}

TEST_F(RoomsTest, TheSlotListLeavesTheSpecialRoomOutAndShowsTheLargerJackpot)
{
    res_shuihu_list reply;
    for (uint8_t id = 0; id < 5; ++id) {
        reply.rooms.push_back({head(id), 500, 800, {{72}, {144}, {0}, {288}, {0}}});
        reply.rooms.back().base.minScore = 1000u * id;
    }
    open<req_shuihu_list>(kGameWaterMargin, reply);

    const auto& rooms = mHub.games().getShuihuGame()->rooms;
    EXPECT_THAT(rooms[0].bets, ElementsAre(72, 144));
    const auto& entries = dynamic_cast<ShuihuCasino*>(shown<LobbyCasinoLayer>().front()->roomList())->entries();
    EXPECT_THAT(xs(entries), ElementsAre(166, 488, 810, 1132));
    EXPECT_EQ(entries[0]->jackpot()->value(), 800);
    EXPECT_TRUE(showsText("1000")) << "the second room's minimum";
    EXPECT_FALSE(showsText("0")) << "the first room says nothing of a minimum";
}

TEST_F(RoomsTest, ASpoiltPoolOfTheSlotListShowsAsEmpty)
{
    res_shuihu_list reply;
    reply.bigPool = std::numeric_limits<int64_t>::min();
    reply.rooms.push_back({head(0), -1'936'908'127'734'503'424, 800, {{72}, {0}, {0}, {0}, {0}}});
    reply.rooms.push_back({head(1), 500, std::numeric_limits<int64_t>::max(), {{72}, {0}, {0}, {0}, {0}}});
    open<req_shuihu_list>(kGameWaterMargin, reply);

    const CShuihuGameInfo& game = *mHub.games().getShuihuGame();
    EXPECT_EQ(game.bigPool, 0);
    EXPECT_EQ(game.rooms[0].firstSmallPool, 0);
    EXPECT_EQ(game.rooms[1].secondSmallPool, 0);
    const auto& entries = dynamic_cast<ShuihuCasino*>(shown<LobbyCasinoLayer>().front()->roomList())->entries();
    EXPECT_EQ(entries[0]->jackpot()->value(), 800);
    EXPECT_EQ(entries[1]->jackpot()->value(), 500);
}

TEST_F(RoomsTest, ALockedRoomOpensWithinTwoSecondsOfALevelUpAndThenShowsItsVipBadge)
{
    res_benz_bmw_list reply = carRooms(1);
    reply.rooms[0].base.levelNeeded = 11;
    reply.rooms[0].base.vipOnlyLevel = 3;
    auto* list = dynamic_cast<CarsCasino*>(open<req_benz_bmw_list>(kGameCars, reply)->roomList());
    const RoundCasinoItem* entry = list->entries().front();
    EXPECT_TRUE(entry->isLocked());
    EXPECT_TRUE(showsText(TextMng::getFmt("LevelUnlock_D", 11)));
    EXPECT_FALSE(entry->vipBadge()->isVisible());

    mSelf.level = 11;
    wait(2.1f);
    EXPECT_FALSE(entry->isLocked());
    EXPECT_TRUE(entry->vipBadge()->isVisible());
}

TEST_F(RoomsTest, EnteringShowsOnlyTheFirstLimitThatFailsAndSendsNothing)
{
    CCarsGameInfo& cars = *mHub.games().getCarsGame();
    const auto room = [](int level, int vipLock, int64_t max, int64_t min, int vipOnly) {
        CCarsRoom r;
        r.levelNeeded = level;
        r.vipLockLevel = vipLock;
        r.maxScore = max;
        r.minScore = min;
        r.vipOnlyLevel = vipOnly;
        return r;
    };
    const struct {
        CCarsRoom room;
        std::string text;
    } cases[] = {
        {room(11, 9, 10, 9000, 9), TextMng::getFmt("EnterCasinoLockLevel_D", 11)},
        {room(10, 2, 10, 9000, 9), TextMng::getFmt("EnterCasinoLockVip_D", 2)},
        {room(10, 0, 5000, 9000, 9), TextMng::get("TooManyScore")},
        {room(10, 0, CRoomBase::kNoMaxScore, 9000, 9), TextMng::getFmt("EnterNeedMoreScore_LL", 9000, 5000)},
        {room(10, 0, CRoomBase::kNoMaxScore, 5000, 1), TextMng::getFmt("EnterNeedMoreVip_DD", 1, 0)},
    };
    for (const auto& c : cases) {
        cars.rooms = {c.room};
        OnLobbyEnterRoom(0, kGameCars);
        wait(kTick);
        EXPECT_THAT(shownTexts(), Contains(c.text));
        EXPECT_EQ(dialogCount(), 1u) << c.text;
        scene().menuLayer()->removeAllChildren();
    }

    OnLobbyEnterRoom(1, kGameCars);
    OnLobbyEnterRoom(0, 8);
    OnLobbyEnterRoom(0, -1);
    wait(kTick);
    EXPECT_EQ(dialogCount(), 0u);
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_enter_casino::kId)));
}

TEST_F(RoomsTest, TheStoreOfferOpensFromTheAlertOfATooPoorPlayer)
{
    mHub.games().getCarsGame()->rooms = {CCarsRoom{}};
    mHub.games().getCarsGame()->rooms[0].minScore = 9000;
    mHub.games().getCarsGame()->rooms[0].maxScore = CRoomBase::kNoMaxScore;
    OnLobbyEnterRoom(0, kGameCars);
    wait(kTick);
    ASSERT_EQ(shown<MenuAlert>().size(), 1u);
    tapText(TextMng::get("OK"));
    wait(kTick);
    EXPECT_TRUE(shown<MenuAlert>().empty());
    EXPECT_THAT(shown<MenuStore>(), SizeIs(1));
}

TEST_F(RoomsTest, LeavingWaitsForTheServerAndStaysOnARefusal)
{
    auto* page = open<req_benz_bmw_list>(kGameCars, carRooms(1));
    tap({55, 690});
    mServer.take<req_leave_game>();
    res_leave_game refused;
    refused.result = 1;
    mServer.push(refused);
    wait(kTick);
    EXPECT_THAT(mEvents, Not(Contains("left")));
    EXPECT_THAT(mJava.alerts(), IsEmpty());

    tap({55, 690});
    mServer.take<req_leave_game>();
    mServer.push(res_leave_game{});
    wait(kTick);
    EXPECT_THAT(mEvents, Contains("left"));
    EXPECT_EQ(sounds().back(), "sound_hall.mp3");
    EXPECT_TRUE(page->isRunning()) << "the lobby removes the page";
}

TEST_F(RoomsTest, AListReplyForAPageThatIsGoneIsDropped)
{
    auto* page = mLobby->addChild(new LobbyCasinoLayer(kGameCars, {}));
    wait(kTick);
    page->removeFromParent();
    wait(kTick);
    mServer.push(carRooms(2));
    wait(kTick);
    EXPECT_TRUE(mHub.games().getCarsGame()->rooms.empty());
}

TEST_F(RoomsTest, AKindThatIsNoGameGetsAnEmptyList)
{
    auto* page = mLobby->addChild(new LobbyCasinoLayer(9, {}));
    wait(kTick);
    EXPECT_EQ(page->roomList()->childCount(), 0u);
    EXPECT_THAT(mServer.requestIds(), Each(AnyOf(req_heartbeat::kId, req_retained_node_completed::kId)));
}

TEST_F(RoomsTest, TheFishingEditionLeavesTheFishingRoomsOnlyWhenThereAreOtherGames)
{
    RemoteConfig::Get()->k_tovramelina = true;
    const auto images = [] {
        Texts names;
        for (const engine::Sprite* sprite : shown<engine::Sprite>())
            if (sprite->frame().texture)
                names.push_back(sprite->frame().texture->name());
        return names;
    };
    RemoteConfig::Get()->setGameAccess({kGameFishing});
    auto* page = mLobby->addChild(new LobbyCasinoLayer(kGameFishing, {}));
    wait(kTick);
    EXPECT_THAT(images(), Not(Contains(AnyOf("image_menu_shared_bt_back_big.png", "image_other_games_bt.png"))));
    page->removeFromParent();

    RemoteConfig::Get()->setGameAccess({kGameFishing, kGameCars});
    mLobby->addChild(new LobbyCasinoLayer(kGameFishing, {}));
    wait(kTick);
    EXPECT_THAT(images(),
                IsSupersetOf({"image_other_games_bt.png", "image_other_games_bg.png", "image_other_games.png"}));
    EXPECT_THAT(images(), Not(Contains("image_menu_shared_bt_back_big.png")));
}
