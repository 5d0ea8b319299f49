#include "server/handlers/Handlers.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LobbyMessages.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rooms.h"

namespace server {
namespace {

constexpr uint8_t kNotOpen = 0;

uint8_t serverTypeOf(const Player& player, GameKind game)
{
    return player.hall().controls().openGames[game] ? uint8_t(game + 1) : kNotOpen;
}

std::optional<GameKind> openGameOfType(const Player& player, uint8_t serverType)
{
    for (const GameKind game : tables::kLobbyOrder) {
        if (serverType != kNotOpen && serverType == serverTypeOf(player, game))
            return game;
    }
    return std::nullopt;
}

void serverTime(Player& player, const req_get_server_time&)
{
    res_get_server_time reply;
    reply.time = uint32_t(velk::Clock::wallSeconds());
    player.send(reply);
}

void gameSwitches(Player& player, const req_get_game_switches&)
{
    res_get_game_switches reply;
    reply.gameKinds.assign(std::begin(tables::kLobbyOrder), std::end(tables::kLobbyOrder));
    player.send(reply);
}

void gameList(Player& player, const req_game_list&)
{
    res_game_list reply;
    reply.games.resize(kGameKindCount);
    for (const GameKind game : tables::kLobbyOrder) {
        reply.games[game].serverGameType = serverTypeOf(player, game);
        reply.games[game].flags = needsKey(player, game) ? 0 : GameListEntry::kUnlockedFlag;
    }
    player.send(reply);
    // The lobby asks for it as it opens.
    offerReliefIfLow(player);
}

void enterGame(Player& player, const req_enter_game& request)
{
    const std::optional<GameKind> game = openGameOfType(player, request.serverGameType);
    if (!game || needsKey(player, *game) || player.room())
        return player.answer<res_enter_game>(kRefused);
    player.game = game;
    player.answer<res_enter_game>(kResultOk);
}

void leaveGame(Player& player, const req_leave_game&)
{
    player.leaveRoom();
    player.game.reset();
    player.answer<res_leave_game>(kResultOk);
    offerReliefIfLow(player);
}

void unlockGame(Player& player, const req_unlock_game& request)
{
    const std::optional<GameKind> game = openGameOfType(player, request.serverGameType);
    player.answer<res_unlock_game>(game && unlockWithKey(player, *game) ? kResultOk : kRefused);
}

} // namespace

void addLobbyHandlers(Handlers& handlers)
{
    handlers.add(serverTime);
    handlers.add(gameSwitches);
    handlers.add(gameList);
    handlers.add(enterGame);
    handlers.add(leaveGame);
    handlers.add(unlockGame);
    handlers.ignore<req_retained_node_completed>();
}

} // namespace server
