/*
 * Sets up the shared loading layer for the cow game with the player request, DNDataMng as the
 * roster, and lambdas that build the entry or the table when called.
 */
#include "GameCow/DNLoading.h"

#include "GameCow/DNDataMng.h"
#include "GameCow/DNMain.h"
#include "Lobby/GameEntryDouNiu.h"
#include "Protocol/CowMessages.h"

namespace {

RoundLoading::Setup cowSetup()
{
    return {
        .makeEntry = [] { return static_cast<engine::Node*>(new GameEntryDouNiu({})); },
        .loadPlayers = RoundLoading::playersFrom(ClientHelper::DoRequestDNUsers),
        .roster = DNDataMng::Get(),
        .makeMain = [] { return static_cast<GameLayerBase*>(new DNMain); },
    };
}

} // namespace

DNLoading::DNLoading() : RoundLoading(cowSetup()) {}
