/*
 * Turns a press on a room card into entry to the game. The room is looked up in the data hub, the
 * player is held against its limits, the server is asked, and its answer opens either the game's
 * loading layer or an error box. A null from the lookup ends the attempt before any message is
 * shown or sent. The last function belongs to a later step, the building of the loaded room's
 * screen, where it turns one kind of exception into a return to the lobby.
 */
#include "Lobby/OnLobbyEnterRoom.h"

#include "ClientHelper.h"
#include "Config/Locz.h"
#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "NoticeLayer.h"
#include "Protocol/CasinoMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "shared/android/Alert.h"
#include "velk/Exception.h"
#include "velk/Log.h"

namespace {

void showTip(const std::string& text)
{
    GameScene::ShowMenuLit(new MenuTips(text, MenuTips::kUntilPressed, {}));
}

/// The first limit that the player does not meet shows its message.
bool meetsLimits(const CRoomBase& room, const CPlayerDetailInfo& player)
{
    // The order decides which single message appears to a player who fails several limits, so
    // moving a check changes what such a player is told.
    if (player.level < room.levelNeeded) {
        showTip(TextMng::getFmt("EnterCasinoLockLevel_D", room.levelNeeded));
        return false;
    }
    if (player.vipLevel < room.vipLockLevel) {
        showTip(TextMng::getFmt("EnterCasinoLockVip_D", room.vipLockLevel));
        return false;
    }
    // The ceiling is exclusive and the floor inclusive: with minScore 1000 and maxScore 5000,
    // scores from 1000 to 4999 pass. A maxScore of 0 has no special meaning here and refuses every
    // score from 0 up.
    if (player.score >= room.maxScore) {
        MenuTips::ShowTips(TextMng::get("TooManyScore"), MenuTips::kUntilPressed);
        return false;
    }
    if (player.score < room.minScore) {
        GameScene::ShowMenu(new MenuAlert(TextMng::get("Tip"),
                                          TextMng::getFmt("EnterNeedMoreScore_LL", room.minScore, player.score),
                                          TextMng::get("OK"), Screens::openStore, true));
        return false;
    }
    if (player.vipLevel < room.vipOnlyLevel) {
        MenuTips::ShowTips(TextMng::getFmt("EnterNeedMoreVip_DD", room.vipOnlyLevel, player.vipLevel),
                           MenuTips::kUntilPressed);
        return false;
    }
    return true;
}

void _onEnterResult(int roomIndex, int gameKind, const res_enter_casino& reply)
{
    velk::Log::Verbose(velk::kTraceTag, "enter game casino result: %d", int(reply.result));
    if (reply.result != 0) {
        GameScene::ShowMenu(new MenuAlert(TextMng::get("Tip"),
                                          TextMng::getFmt("ErrorMsg_DD", res_enter_casino::kId, int(reply.result)),
                                          TextMng::get("OK"), {}, false));
        return;
    }
    GameScene::Get()->noticeLayer()->showChat(false);
    Screens::showGameLoading(gameKind, roomIndex);
}

} // namespace

const CRoomBase* LobbyRoomOf(int gameKind, int roomIndex)
{
    // The sign is tested before the cast, because -1 as a size_t becomes a huge index.
    const auto game = gameKind >= 0 ? DataMng::Get()->games().getGameInfo(size_t(gameKind)) : nullptr;
    return game && roomIndex >= 0 ? game->roomAt(size_t(roomIndex)) : nullptr;
}

void OnLobbyEnterRoom(int roomIndex, int gameKind)
{
    const CRoomBase* room = LobbyRoomOf(gameKind, roomIndex);
    if (!room)
        return;
    if (!meetsLimits(*room, *DataMng::Get()->self))
        return;
    // The reply belongs to the lobby that asked: after a restart it is dropped.
    engine::Node* lobby = GameScene::Get()->gameLayer();
    // The callback captures the two numbers and not the room pointer: a list reply clears and
    // refills the rooms, which would leave the pointer dangling. The server gets the room's id,
    // while the loading layer gets its index in the list.
    ClientHelper::DoRequestEnterCasino(room->roomId, awaitReply(lobby,
                                                                [roomIndex, gameKind](const res_enter_casino& reply) {
                                                                    _onEnterResult(roomIndex, gameKind, reply);
                                                                },
                                                                {.waitUnsent = true}));
}

GameLayerBase* MakeRoomLayer(const std::function<GameLayerBase*()>& make)
{
    try {
        return make();
    } catch (const velk::Exception&) {
        // The loader has marked the damaged file's group by now, on this thread.
        const int game = DataMng::Get()->games().currentGame;
        // The bare throw passes the same exception on, unless remote is set and the game's sources
        // are no longer in order.
        if (!Locz::Get()->remote || SourceMaper::Get()->isSourceOKForGame(game))
            throw;
    }
    velk::Log::Error(velk::kErrorTag, "a file of game %d is damaged; it goes back to downloading",
                     DataMng::Get()->games().currentGame);
    Zorv::ShowAlert(TextMng::get("Tip"), TextMng::get("GameFilesDamaged"));
    Global::leaveGame(true);
    // Callers must test for null, since by now the player is already being taken out of the game.
    return nullptr;
}
