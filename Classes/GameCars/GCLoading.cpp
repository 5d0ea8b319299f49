#include "GameCars/GCLoading.h"

#include "GameCars/GCDataMng.h"
#include "GameCars/GCMain.h"
#include "Lobby/GameEntryCars.h"
#include "Protocol/CarMessages.h"

namespace {

RoundLoading::Setup carSetup()
{
    return {
        .makeEntry = [] { return static_cast<engine::Node*>(new GameEntryCars({})); },
        .requestPlayers = [](RoundLoading::FrameHandler handler) { ClientHelper::DoRequestCarsPlayers(handler); },
        .replyId = res_benz_bmw_player_list::kId,
        .parsePlayers = RoundLoading::parseList<res_benz_bmw_player_list>,
        .roster = GCDataMng::Get(),
        .makeMain = [] { return static_cast<GameLayerBase*>(new GCMain); },
    };
}

} // namespace

GCLoading::GCLoading() : RoundLoading(carSetup()) {}
