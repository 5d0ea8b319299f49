/*
 * Fills in the shared round loading layer's setup for the forest game: its music, entry scene,
 * player request, roster and main layer. The two factories build their layers only when called.
 */
#include "GameForest/FPLoading.h"

#include "GameForest/FPDataMng.h"
#include "GameForest/FPMain.h"
#include "Lobby/GameEntryForestBall.h"
#include "Protocol/ForestMessages.h"

namespace {

RoundLoading::Setup forestSetup()
{
    return {
        .music = "sound_forest_zhuanpan.mp3",
        .makeEntry = [] { return static_cast<engine::Node*>(new GameEntryForestBall({})); },
        .loadPlayers = RoundLoading::playersFrom(ClientHelper::DoGetForestPlayers),
        .roster = FPDataMng::Get(),
        .makeMain = [] { return static_cast<GameLayerBase*>(new FPMain); },
    };
}

} // namespace

FPLoading::FPLoading() : RoundLoading(forestSetup()) {}
