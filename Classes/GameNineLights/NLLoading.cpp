/*
 * Hands the shared loading screen what is particular to nine lights: the lobby entry, the request
 * for the players, the roster and the main layer.
 */
#include "GameNineLights/NLLoading.h"

#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLMain.h"
#include "Lobby/GameEntryNine.h"
#include "Protocol/NineLightsMessages.h"

namespace {

// The entry and the main layer are given as functions, so neither exists until the base calls for
// it.
RoundLoading::Setup nineLightsSetup()
{
    return {
        .makeEntry = [] { return static_cast<engine::Node*>(new GameEntryNine({})); },
        .loadPlayers = RoundLoading::playersFrom(ClientHelper::DoRequestNineLightsPlayers),
        .roster = NLDataMng::Get(),
        .makeMain = [] { return static_cast<GameLayerBase*>(new NLMain); },
    };
}

} // namespace

NLLoading::NLLoading() : RoundLoading(nineLightsSetup()) {}
