/*
 * Gives the shared loading layer what differs for this room: makers for the entry and the main
 * layer, the request for the player list, and the model as the roster.
 */
#include "GameShark/GSLoading.h"

#include "GameShark/GameSharkMain.h"
#include "GameShark/SharkDataMng.h"
#include "Lobby/GameEntryShark.h"
#include "Protocol/SharkMessages.h"

namespace {

RoundLoading::Setup sharkSetup()
{
    return {
        .makeEntry = [] { return static_cast<engine::Node*>(new GameEntryShark({})); },
        .loadPlayers = RoundLoading::playersFrom(ClientHelper::DoRequestSharkPlayerList),
        .roster = SharkDataMng::Get(),
        .makeMain = [] { return static_cast<GameLayerBase*>(new GameSharkMain); },
    };
}

} // namespace

GSLoading::GSLoading() : RoundLoading(sharkSetup()) {}
