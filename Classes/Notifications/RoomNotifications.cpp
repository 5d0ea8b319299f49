// The other players of the room, in any game.

#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Data/WireValues.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Notifications/Routes.h"
#include "Protocol/CasinoMessages.h"
#include "velk/Log.h"

namespace {

/// What the layer is told in place of a change of the card, when that change is to the name.
constexpr int kRenamed = 0;

void onRoomAction(const ntf_casino_action& news)
{
    PlayerCache& players = DataMng::Get()->players();
    const uint32_t uid = news.player.playerId;
    int action = news.action;

    // Arrival and departure are treated alike: the cached card is refreshed and the score change
    // reset. A player who leaves is not removed from the cache here.
    if (action == ntf_casino_action::kEntered || action == ntf_casino_action::kLeft) {
        const auto player = players.getPlayerOrNew(uid);
        MsgTrans::Copy(*player, news.player);
        player->setScoreVar(0);
    } else if (action == ntf_casino_action::kChanged) {
        const auto player = players.getPlayerOrNew(uid);
        // The name must be copied out before Copy overwrites the card, or there would be nothing
        // to compare with.
        const std::string oldName = player->getName();
        MsgTrans::Copy(*player, news.player);
        if (player->getName() != oldName)
            action = kRenamed;
    }
    // Other actions get here without touching the cache and are passed on as they came; only a
    // renaming is replaced, by 0.
    GameScene::notify(&GameLayerBase::onOtherPlayerAction, action, uid, news.player.vipLevel);
}

void onScoreList(const ntf_casino_score_list& list)
{
    for (const CasinoScoreEntry& entry : list.scores) {
        const auto score = WireValues::balance(list.kId, entry.score);
        // One unusable score skips its own entry, not the rest of the list.
        if (!score)
            continue;
        // Unlike onRoomAction, this creates no player: a score for an uncached one is only logged.
        if (const auto player = DataMng::Get()->players().getPlayer(entry.playerId)) {
            player->score = *score;
            player->setScoreVar(0);
        } else {
            velk::Log::Verbose(velk::kTraceTag, "error EMSGID_CASINO_SCORE_LIST_NTF no player");
        }
    }
    // Sent once after the whole list, even if no entry was taken.
    GameScene::notify(&GameLayerBase::onOtherPlayerScoreChange);
}

} // namespace

void addRoomRoutes(Routes& routes)
{
    routes.on(onRoomAction);
    routes.on(onScoreList);
}
