/*
 * Passes fishing requests on to the room the player sits in. Apart from the room list, each
 * handler needs that to be a fishing room. Without one the request is refused, except that
 * removeRobot() then does nothing.
 */
#include "server/handlers/Handlers.h"

#include "server/games/FishingRoom.h"
#include "server/tables/Rooms.h"

namespace server {
namespace {

// Null both for a player in no room and for one in a room of another game, since dynamic_cast
// gives null in either case.
FishingRoom* fishingRoomOf(const Player& player)
{
    return dynamic_cast<FishingRoom*>(player.room());
}

void roomList(Player& player, const req_fishing_list&)
{
    res_fishing_list reply;
    reply.rooms = tables::fishingRooms();
    // This count depends on the player, so it is filled in for each reply.
    for (FishingCasinoInfo& room : reply.rooms)
        room.unlockedCount = FishingRoom::unlockedCount(player, room);
    player.send(reply);
}

void hit(Player& player, const req_fishing2_bet_info& request)
{
    if (FishingRoom* room = fishingRoomOf(player))
        room->hit(player, request);
    else
        FishingRoom::refuseHit(player, request);
}

void unlockBet(Player& player, const req_fishing_unlock_bet&)
{
    FishingRoom* room = fishingRoomOf(player);
    // Only a refusal is answered here; after a successful unlock this handler sends nothing
    // itself.
    if (!room || !room->unlockNextBet(player))
        player.answer<res_fishing_unlock_bet>(kRefused);
}

void addRobot(Player& player, const req_fishing_add_robot&)
{
    FishingRoom* room = fishingRoomOf(player);
    if (!room)
        return player.answer<res_fishing_add_robot>(kRefused);
    res_fishing_add_robot reply;
    reply.robot = room->addRobot(player).detail();
    player.send(reply);
}

void removeRobot(Player& player, const req_fishing_remove_robot& request)
{
    if (FishingRoom* room = fishingRoomOf(player))
        room->removeRobot(player, request.robotId);
}

} // namespace

void addFishingHandlers(Handlers& handlers)
{
    handlers.add(roomList);
    handlers.add(hit);
    handlers.add(unlockBet);
    handlers.add(addRobot);
    handlers.add(removeRobot);
    handlers.ignore<req_fishing_kill_boss>();
}

} // namespace server
