/*
 * Hands the shared loading layer what it needs for this game: how to make the entry, request the
 * players and make the main layer, and which model holds the roster.
 */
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
        .loadPlayers = RoundLoading::playersFrom(ClientHelper::DoRequestCarsPlayers),
        .roster = GCDataMng::Get(),
        .makeMain = [] { return static_cast<GameLayerBase*>(new GCMain); },
    };
}

} // namespace

GCLoading::GCLoading() : RoundLoading(carSetup()) {}
