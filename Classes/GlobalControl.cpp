/*
 * Carries the player through the large transitions: connecting, losing the connection, logging
 * out, restarting, and leaving a room or a game. Most steps send a request through ClientHelper
 * and go on in the reply's handler, so these functions return before the transition is done. The
 * data hub's `connected` flag is shared: TryConnectToServer sets it and Offline clears it. The two
 * rating functions are a pair as well: beginRateCheck raises a flag, which endRateCheck takes down
 * before it claims the reward.
 */
#include "Global.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/MyPersonalData.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Menu/MenuAlert.h"
#include "NoticeLayer.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/Client.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "SDK/AdConfig.h"
#include "SDK/ThirdSDK.h"
#include "Screens.h"
#include "shared/android/Alert.h"
#include "shared/android/Net.h"
#include "velk/Log.h"
#include "velk/PerRun.h"

namespace Global {
namespace {

/// The player has been sent to the rating page, and has not come back yet. It survives a restart.
velk::PerRun<bool> ratingPageOpen;

/// Null for a channel whose SDK has no logout.
const char* logoutCommand()
{
    using namespace Channel;
    const struct {
        bool applies;
        const char* command;
    } commands[] = {
        {is(kYyb, kYyb99, kQq3), "tencent-logout"},
        {is(kWdj, kUc), "uc-logout"},
        {is(kMeizu), "mz-logout"},
        {is(kHuawei, kHw2), "hw-logout"},
        {is(kBd, kBd99), "bd-logout"},
        {isBetween(kZpgameIos, kZpgameV3), "zp-logout"},
        {is(kNubia), "nubia-logout"},
        {is(kWexplay), "wp-logout"},
    };
    // The first row that applies wins, so a channel matched by two rows gets the command of the
    // upper one.
    for (const auto& row : commands) {
        if (row.applies)
            return row.command;
    }
    return nullptr;
}

void leaveGameToo()
{
    // This second request goes out once the room has been left. The lobby shows only if the server
    // agrees; on any other result the present screen stays.
    const auto onLeft = [](const res_leave_game& reply) {
        velk::Log::Verbose(velk::kTraceTag, "leave game result: %d", reply.result);
        if (reply.result == kResultOk)
            Screens::showLobby(false);
    };
    ClientHelper::DoRequestLeaveGame(
        awaitReply(nullptr, onLeft, {.wait = false, .onMalformed = [] { Zorv::ShowAlert("Error", "Error msg"); }}));
}

void onRoomLeft(bool alsoLeaveGame)
{
    // The layers hear of the leaving before the lobby is asked for. The notification is a static
    // call that needs no scene here, while the chat menu hangs on one, hence the check.
    GameScene::notify(&GameLayerBase::onLeave);
    if (GameScene::Get())
        GameScene::Get()->noticeLayer()->hideChatMenu();

    if (alsoLeaveGame)
        leaveGameToo();
    else
        Screens::showLobby(true);
}

void showRatingReward()
{
    // Takes the amount and leaves 0 behind in one step, so layers that read it during the
    // notifications below no longer find a reward waiting.
    const int reward = std::exchange(DataMng::Get()->commonInfo().commentReward, 0);
    GameScene::ShowMenu(new MenuAlert(
        TextMng::get("Tip"), TextMng::getFmt("MenuActivityCommentScore_D", reward), TextMng::get("OK"),
        [] { Audio::getInstance()->play("sound_coin.mp3"); }, false));
    GameScene::notify(&GameLayerBase::onSelfInfoChange);
    GameScene::notify(&GameLayerBase::onUpdateActivityState);
}

} // namespace

void TryConnectToServer(const std::function<void(bool)>& done)
{
    bool& connected = DataMng::Get()->connected;
    // The `||` skips doConnect when the flag is already set. As `connected` is a reference, the
    // outcome lands in the data hub, where Offline looks for it.
    connected = connected || Client::Get()->doConnect(RemoteConfig::Get()->k_server_ip);
    if (!connected)
        Zorv::ShowAlert(TextMng::get("Tip"), TextMng::get("NoNet"));
    done(connected);
}

void Offline()
{
    // Reading and clearing in one step makes the alert appear once: if two calls follow one loss,
    // the first finds true and the second false.
    if (std::exchange(DataMng::Get()->connected, false)) {
        Zorv::ShowAlert(TextMng::get("Tip"), TextMng::get("YouReOffline"), TextMng::get("Restart"),
                        [] { RestartGame(true); });
    }
}

void RestartGame(bool flag)
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();
    // The connection goes first, then the player's data, then the scenes, so the welcome scene is
    // opened on a data hub that has been set up anew.
    Client::Reset();
    DataMng::Get()->init();

    engine::stage().popToRootScene();
    Screens::showWelcome(flag);
    engine::stage().setProjection(engine::Projection::Flat);
}

void LoginPlatform(std::function<void(std::string)>) {}

void LogoutPlatform()
{
    velk::Log::Verbose(velk::kTraceTag, "plat:%d\n", Version);
    // With a command, the restart waits for the SDK's answer, whose text is ignored; without one
    // it happens at once.
    if (const char* command = logoutCommand())
        ThirdSDK::Get()->call(command, "", [](const std::string&) { RestartGame(false); });
    else
        RestartGame(false);

    // Comes in addition to the channel's own logout, and nothing waits for its result.
    if (AdConfig::Get()->facebook.use)
        ThirdSDK::Get()->call("fb-logout", "");
}

void leaveGame(bool alsoLeaveGame)
{
    // The flag is captured by value because the reply comes after this function has returned.
    // Leaving the game takes two requests in a row: this one for the room, then the one in
    // leaveGameToo.
    const auto onLeft = [alsoLeaveGame](const res_leave_casino& reply) {
        velk::Log::Verbose(velk::kTraceTag, "leave casino result: %d", reply.result);
        if (reply.result == kResultOk)
            onRoomLeft(alsoLeaveGame);
    };
    ClientHelper::DoRequestLeaveCasino(
        awaitReply(nullptr, onLeft, {.onMalformed = [] { Zorv::ShowAlert("Error", "leave casino"); }}));
}

void beginRateCheck()
{
    // The flag is raised only if the link did open, so a failed attempt earns no claim later.
    if (Zorv::Web::OpenLinkInBrowser(RemoteConfig::Get()->k_app_url))
        *ratingPageOpen = true;
}

void endRateCheck()
{
    // The flag is cleared before the request goes out, so calling this again while the reply is
    // pending sends no second claim.
    if (!std::exchange(*ratingPageOpen, false))
        return;
    ClientHelper::DoGetCommentReward(awaitReply(nullptr, [](const res_comment_reward& reply) {
        if (reply.result == kResultOk)
            showRatingReward();
    }));
}

void TryGetPersonalData()
{
    if (DataMng::Get()->personalData().isValid())
        return;
    ClientHelper::DoGetMyPersonalInfo(awaitReply(nullptr, [](const res_get_player_info& reply) {
        DataMng::Get()->personalData() = {reply.name, reply.phone, reply.address};
    }));
}

} // namespace Global
