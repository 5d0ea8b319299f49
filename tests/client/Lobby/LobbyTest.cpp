#include "Lobby/LobbyLayer.h"

#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Data/GameMng.h"
#include "Data/StateMng.h"
#include "Lobby/GameEntry.h"
#include "Lobby/LobbyCasinoLayer.h"
#include "Lobby/LobbyGameLayer.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuLayer.h"
#include "Part/MarkButton.h"
#include "Protocol/CarMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LobbyMessages.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

constexpr float kTick = 0.25f;

class LobbyTest : public SceneFixture {
protected:
    LobbyTest()
    {
        Locz::Get()->remote = false;
        LobbyGameLayer::mSelectedIndex = 0;
        mSelf.level = 12;
        mSelf.exp = 100;
        for (int kind = 0; kind < kGameKindCount; ++kind) {
            mHub.games().getGameInfo(size_t(kind))->serverType = kind + 1;
            mHub.games().getGameInfo(size_t(kind))->unlocked = true;
        }
    }

    LobbyLayer* open(std::vector<int> kinds = {kGameCars, kGameFishing}, bool fromRoom = false)
    {
        RemoteConfig::Get()->setGameAccess(std::move(kinds));
        auto* lobby = new LobbyLayer(fromRoom);
        scene().replaceGame(lobby);
        wait(kTick);
        return lobby;
    }

    void tapEntry(LobbyLayer& lobby, size_t index)
    {
        const std::vector<GameEntry*>& entries = lobby.gamePage()->entries();
        ASSERT_LT(index, entries.size());
        tap(entries[index]->worldBox().centre());
        wait(kTick);
    }

    std::vector<int> pending()
    {
        std::vector<int> ids = mServer.requestIds();
        std::erase_if(ids, [](int id) { return id == req_heartbeat::kId || id == req_retained_node_completed::kId; });
        return ids;
    }
};

} // namespace

TEST_F(LobbyTest, WithEverySwitchOffOnlyThePanelTheSideMenuAndTheGamePageStay)
{
    LobbyLayer& lobby = *open();
    EXPECT_TRUE(shown<MarkButton>().empty());
    EXPECT_TRUE(lobby.gamePage()->isVisible());
    EXPECT_TRUE(scene().menuLayer()->isVisible()) << "the loading hid it";
    for (auto event :
         {&GameLayerBase::onUpdateActivityState, &GameLayerBase::onUpdateMailState, &GameLayerBase::onUpdateBagState,
          &GameLayerBase::onUpdateRankState, &GameLayerBase::onUpdateFriends, &GameLayerBase::onCrateInfoChange})
        (lobby.*event)();
    lobby.onShopItemUpdate(0);
}

TEST_F(LobbyTest, ARowClosesUpOverAButtonThatIsSwitchedOff)
{
    RemoteConfig::Get()->lob_friend = true;
    RemoteConfig::Get()->lob_bag = true;
    RemoteConfig::Get()->lob_rank = true;
    mHub.state().onGetNewProp(7);
    open();
    std::vector<float> xs;
    for (const MarkButton* button : shown<MarkButton>())
        xs.push_back(button->position().x - ccex::P::width() / 2);
    EXPECT_THAT(xs, ElementsAre(601, 481, 361));
    EXPECT_TRUE(shown<MarkButton>()[1]->hasMark()) << "a new item waits in the bag";
}

TEST_F(LobbyTest, AKindOutsideTheGamesTellsOfNewGamesAndChoosesNone)
{
    LobbyLayer& lobby = *open();
    for (int kind : {-1, 8}) {
        mHub.games().currentGame = kGameCars;
        lobby.onTryEnterGame(kind);
        wait(kTick);
        EXPECT_EQ(mHub.games().currentGame, GameMng::kNoGame);
        EXPECT_TRUE(showsText(TextMng::get("NewGameTips")));
        scene().menuLayer()->removeAllChildren();
    }
    mHub.games().getGameInfo(kGameCow)->serverType = 0;
    lobby.onTryEnterGame(kGameCow);
    wait(kTick);
    EXPECT_TRUE(showsText(TextMng::get("NewGameTips")));
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(LobbyTest, TheFirstTapSelectsAndATapOnTheSelectedEntersTheGameAndItsRoomList)
{
    LobbyLayer& lobby = *open();
    tapEntry(lobby, 1);
    EXPECT_EQ(LobbyGameLayer::mSelectedIndex, 1);
    EXPECT_THAT(pending(), IsEmpty());

    tapEntry(lobby, 0);
    tapEntry(lobby, 0);
    EXPECT_EQ(mServer.take<req_enter_game>().serverGameType, kGameCars + 1);
    mServer.push(res_enter_game{});
    wait(kTick);
    ASSERT_TRUE(lobby.roomPage());
    EXPECT_FALSE(lobby.gamePage()->isVisible());
    EXPECT_EQ(mHub.games().currentGame, kGameCars);
    EXPECT_THAT(pending(), ElementsAre(req_benz_bmw_list::kId));

    lobby.onLeaveGame();
    EXPECT_FALSE(lobby.roomPage());
    EXPECT_TRUE(lobby.gamePage()->isVisible());
    EXPECT_EQ(mHub.games().currentGame, GameMng::kNoGame);
}

TEST_F(LobbyTest, ARefusedGameStaysOnTheGamePageWithTheCode)
{
    LobbyLayer& lobby = *open();
    tapEntry(lobby, 0);
    mServer.take<req_enter_game>();
    res_enter_game refused;
    refused.result = 3;
    mServer.push(refused);
    wait(kTick);
    EXPECT_FALSE(lobby.roomPage());
    EXPECT_TRUE(showsText(TextMng::getFmt("ErrorMsg_DD", 353, 3)));
}

TEST_F(LobbyTest, BackFromARoomItOpensOnTheRoomListWithoutTheHallsMusic)
{
    mHub.games().currentGame = kGameCars;
    LobbyLayer& lobby = *open({kGameCars}, true);
    ASSERT_TRUE(lobby.roomPage());
    EXPECT_EQ(lobby.roomPage()->gameKind(), kGameCars);
    EXPECT_THAT(sounds(), Not(Contains("sound_hall.mp3")));
}

TEST_F(LobbyTest, TheChatGuideLeavesWithTheLobbyAndComesBackWithTheNextUntilItIsAnswered)
{
    RemoteConfig::Get()->chat_use = true;
    const auto guideShown = [this] { return showsText(TextMng::get("BeginnerGuidChat")); };
    open();
    EXPECT_TRUE(guideShown());

    scene().replaceGame(new GameLayerBase);
    wait(kTick);
    EXPECT_FALSE(guideShown()) << "a room has guides of its own";

    open();
    ASSERT_TRUE(guideShown());
    tapText(TextMng::get("Okay"));
    wait(kTick);
    EXPECT_FALSE(guideShown());
    scene().replaceGame(new GameLayerBase);
    open();
    EXPECT_FALSE(guideShown()) << "answered once, for good";
}

TEST_F(LobbyTest, ALockedGameAsksForAKeyAndOpensWhenTheServerAgrees)
{
    mHub.games().getGameInfo(kGameCars)->unlocked = false;
    mSelf.keys = 1;
    LobbyLayer& lobby = *open();
    tapEntry(lobby, 0);
    ASSERT_TRUE(showsText(TextMng::get("KeyUsedOrNot")));
    tapText(TextMng::get("OK"));
    EXPECT_EQ(mServer.take<req_unlock_game>().serverGameType, kGameCars + 1);
    mServer.push(res_unlock_game{});
    wait(kTick);
    EXPECT_TRUE(mHub.games().getGameInfo(kGameCars)->unlocked);
}

TEST_F(LobbyTest, WithoutAKeyTheTipNamesTheNextLevelThatGivesOne)
{
    const struct {
        int level, keyLevel;
    } cases[] = {{12, 15}, {15, 20}, {0, 5}};
    mHub.games().getGameInfo(kGameCars)->unlocked = false;
    for (const auto& c : cases) {
        mSelf.level = c.level;
        LobbyLayer& lobby = *open();
        tapEntry(lobby, 0);
        EXPECT_TRUE(showsText(TextMng::getFmt("KeyNeedToUnlock_D", c.keyLevel))) << c.level;
        scene().menuLayer()->removeAllChildren();
    }
}

TEST_F(LobbyTest, FiveGamesMakeAStripThatResistsPastItsEnds)
{
    LobbyLayer& lobby = *open({kGameFishing, kGameCars, kGameForest, kGameShark, kGameCow});
    std::vector<float> xs;
    for (const GameEntry* entry : lobby.gamePage()->entries())
        xs.push_back(entry->position().x);
    EXPECT_THAT(xs, ElementsAre(190, 490, 790, 1090, 1390));

    engine::Node& strip = *lobby.gamePage()->strip();
    const auto drag = [&](float from, float by) {
        engine::stage().press({from, 400});
        engine::stage().drag({from + by, 400});
        mScreen.step();
        const float moved = strip.position().x;
        engine::stage().release({from + by, 400});
        return moved;
    };
    strip.setX(100);
    EXPECT_NEAR(drag(600, 10), 108, 0.01f);
    strip.stopAllActions();
    strip.setX(600);
    EXPECT_NEAR(drag(600, 10), 600, 0.01f);
    strip.setX(0);
    engine::stage().press({600, 100});
    engine::stage().drag({500, 100});
    mScreen.step();
    engine::stage().release({500, 100});
    EXPECT_EQ(strip.position().x, 0) << "the bottom bar is no place to drag";
}

TEST_F(LobbyTest, ADragOfMoreThanTenPointsIsNoTapAndALightOneFlings)
{
    LobbyLayer& lobby = *open({kGameFishing, kGameCars, kGameForest, kGameShark, kGameCow});
    const auto swipe = [&](engine::Vec2 from, float by) {
        engine::stage().press(from);
        engine::stage().drag({from.x + by, from.y});
        mScreen.step();
        engine::stage().release({from.x + by, from.y});
        mScreen.step();
    };
    const engine::Vec2 cars = lobby.gamePage()->entries()[1]->worldBox().centre();
    swipe(cars, 12);
    EXPECT_EQ(LobbyGameLayer::mSelectedIndex, 0) << "the drag did not select";
    wait(0.5f);
    lobby.gamePage()->strip()->setX(0);
    swipe(lobby.gamePage()->entries()[1]->worldBox().centre(), 8);
    EXPECT_EQ(LobbyGameLayer::mSelectedIndex, 1);

    engine::Node& strip = *lobby.gamePage()->strip();
    const struct {
        float lastStep, settled;
    } flings[] = {{-30, -250}, {-40, -100}};
    for (const auto& fling : flings) {
        strip.setX(-100 - fling.lastStep);
        swipe({700, 400}, fling.lastStep);
        wait(0.5f);
        EXPECT_NEAR(strip.position().x, fling.settled, 0.5f)
            << "five times the last step, unless that leaves the strip";
    }
}
