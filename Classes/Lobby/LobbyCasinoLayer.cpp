/*
 * Builds one game's room page with a button that leaves the game, and keeps the player there until
 * the server agrees. The constructor picks the way out, then adds the list that matches the game
 * kind. A press sends a leave request; its reply reaches _onLeaveGameResult, which restarts the
 * hall music and hands control to the owner through mOnLeft.
 */
#include "Lobby/LobbyCasinoLayer.h"

// Ahead of the kit, whose `using namespace engine` would make the reply helpers' own names ambiguous.
#include "Reply.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Games.h"
#include "Lobby/OtherCasino.h"
#include "Part/WidgetKit.h"
#include "Protocol/GameKind.h"
#include "Protocol/LobbyMessages.h"
#include "shared/android/Alert.h"
#include "velk/Log.h"

namespace SrcLobbyCasinoLayer {
const ButtonInfo3 btBack{"image_menu_shared_bt_back_big.png", 2, {55, 690}};
const ButtonInfo3 btOtherGames{"image_other_games_bt.png", 2, {100, 688}};
const SpriteInfo spOtherGamesRing{"image_other_games_bg.png", {100, 688}};
const SpriteInfo spOtherGames{"image_other_games.png", {100, 688}, Anchor::kMiddle, {0, 0, -1, -0.5f}};
const AnimationInfo aniOtherGames{"image_other_games.png", 1, 2, 0.5f, false, false};

constexpr float kRingTurnSeconds = 3;

enum Depth : int { kRing = 10, kButton = 11, kPicture = 12 };
} // namespace SrcLobbyCasinoLayer

namespace {

/// The fishing edition keeps the player in the fishing rooms unless there are other games to go to.
bool isFishingEdition(int gameKind)
{
    // Both conditions count: another game's page in the same edition still gets the ordinary back
    // button.
    return gameKind == kGameFishing && RemoteConfig::Get()->k_tovramelina;
}

} // namespace

LobbyCasinoLayer::LobbyCasinoLayer(int gameKind, std::function<void()> onLeft)
    : mGameKind(gameKind), mOnLeft(std::move(onLeft))
{
    // In the fishing edition with fewer than two games neither button is built, as there is
    // nowhere else to go.
    if (!isFishingEdition(gameKind))
        buildBackButton();
    else if (RemoteConfig::Get()->getGameAccess().size() >= 2)
        buildOtherGamesButton();
    mRoomList = addChild(CreateRoomList(gameKind));
    // The lists stand on the narrowest screen; a wider one centres them.
    mRoomList->setX((ccex::P::width() - kMinDesignWidth) / 2);
}

engine::Node* LobbyCasinoLayer::CreateRoomList(int gameKind)
{
    const Games::Row* game = Games::find(gameKind);
    // An unknown kind makes find return null; OtherCasino then takes its place, so the caller
    // still gets a node to position.
    return game ? game->makeRoomList.call() : new OtherCasino;
}

void LobbyCasinoLayer::buildBackButton()
{
    Menu* menu = addChild(CreateMenu(), SrcLobbyCasinoLayer::kButton);
    menu->addChild(LoadButton(SrcLobbyCasinoLayer::btBack))->setCallback([this] { leave(); });
}

void LobbyCasinoLayer::buildOtherGamesButton()
{
    using namespace SrcLobbyCasinoLayer;

    Menu* menu = addChild(CreateMenu(), kButton);
    menu->addChild(LoadButton(btOtherGames))->setCallback([this] { leave(); });
    // Added after the button, yet drawn beneath it because its depth is 10 against 11.
    addChild(LoadSprite(spOtherGamesRing), kRing)->run(forever(rotateBy(kRingTurnSeconds, 360)));
    addChild(LoadSprite(spOtherGames), kPicture)->run(forever(animate(LoadAnimation(aniOtherGames))));
}

void LobbyCasinoLayer::leave()
{
    playPressSound();
    ReplyOptions options;
    options.onMalformed = [] { Zorv::ShowAlert("Error", "Error msg"); };
    ClientHelper::DoRequestLeaveGame(awaitReply(
        this, [this](const res_leave_game& reply) { _onLeaveGameResult(reply); }, std::move(options)));
}

void LobbyCasinoLayer::_onLeaveGameResult(const res_leave_game& reply)
{
    velk::Log::Verbose(velk::kTraceTag, "leave game result: %d", int(reply.result));
    // A refusal leaves the page and its music as they were.
    if (reply.result != 0)
        return;
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic("sound_hall.mp3");
    // This stays last because LobbyLayer's callback removes this page from its parent; nothing
    // after it should touch the page's members.
    if (mOnLeft)
        mOnLeft();
}
