/*
 * Registers samples of the lobby's room cards. A card maker passes a room accessor to roundCard or
 * slotCard, which has sampleRoom fill the common fields, adds the fields of its own kind of game
 * and builds the card on that room. The rooms and the player's level live in the shared hub, so
 * opening a card overwrites them for whatever is opened next.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Lobby/CarsCasino.h"
#include "Lobby/DouNiuCasino.h"
#include "Lobby/DragonHeadItem.h"
#include "Lobby/ForestCasino.h"
#include "Lobby/NineLightsCasino.h"
#include "Lobby/SharkCasino.h"
#include "Lobby/ShuihuCasino.h"
#include "Lobby/VipOnlyNode.h"
#include "Lobby/YZMCasino.h"
#include "Menu/DialogKit.h"
#include "samples/Samples.h"

namespace {

/// A room of the second row, open to a player of level 5, reserved for VIPs and handing out tickets.
template <class Room>
Room& sampleRoom(std::vector<Room>& rooms, int levelNeeded = 1)
{
    if (DataMng::Get()->games().count() == 0)
        DataMng::Get()->games().initGame();
    DataMng::Get()->self->level = 5;
    // Replaces the whole list with two blank rooms, so nothing from an earlier sample remains and
    // index 1 matches the roomId below.
    rooms.assign(2, Room{});
    Room& room = rooms[1];
    room.roomId = 1;
    room.minScore = 50'000;
    room.maxScore = CRoomBase::kNoMaxScore;
    room.levelNeeded = levelNeeded;
    room.vipOnlyLevel = 1;
    room.awardsTickets = true;
    return room;
}

// Item is named by the caller, while Room is deduced from the accessor's return type, so an
// accessor has to return a std::vector by reference.
template <class Item, class Room>
engine::Node* roundCard(std::vector<Room>& (*rooms)(), int levelNeeded = 1)
{
    Room& room = sampleRoom(rooms(), levelNeeded);
    room.chips = {500, 1000, 5000};
    // The card gets a pointer into the vector, so the list mustn't be resized or reassigned while
    // the card uses it.
    return centred(new Item(1, &room, {}));
}

// Like roundCard, but for rooms that have two pools and a list of bets instead of chips. The
// needed level stays at the default of 1.
template <class Item, class Room>
engine::Node* slotCard(std::vector<Room>& (*rooms)())
{
    Room& room = sampleRoom(rooms());
    room.firstSmallPool = 2'400'000;
    room.secondSmallPool = 880'000;
    room.bets = {72, 144, 288};
    return centred(new Item(1, &room, {}));
}

// This accessor and those below are functions, so the hub is asked when a card is opened and not
// during static initialization.
auto& carRooms()
{
    return DataMng::Get()->games().getCarsGame()->rooms;
}
auto& cowRooms()
{
    return DataMng::Get()->games().getDouNiuGame()->rooms;
}
auto& forestRooms()
{
    return DataMng::Get()->games().getForestGame()->rooms;
}
auto& nineLightsRooms()
{
    return DataMng::Get()->games().getNineLightsGame()->rooms;
}
auto& sharkRooms()
{
    return DataMng::Get()->games().getSharkGame()->rooms;
}
auto& shuihuRooms()
{
    return DataMng::Get()->games().getShuihuGame()->rooms;
}
auto& yzmRooms()
{
    return DataMng::Get()->games().getYZMGame()->rooms;
}

// The locked card needs level 8 while sampleRoom sets the player to 5; the others need level 1.
const samples::Area kRooms{
    {"DragonHeadItem", [] { return centred(new DragonHeadItem(0)); }},
    {"DragonHeadItem.lit", [] { return centred(new DragonHeadItem(1)); }},
    {"LobbyCarsCasinoItem", [] { return roundCard<LobbyCarsCasinoItem>(carRooms); }},
    {"LobbyCarsCasinoItem.locked", [] { return roundCard<LobbyCarsCasinoItem>(carRooms, 8); }},
    {"LobbyDouNiuCasinoItem", [] { return roundCard<LobbyDouNiuCasinoItem>(cowRooms); }},
    {"LobbyForestCasinoItem", [] { return roundCard<LobbyForestCasinoItem>(forestRooms); }},
    {"LobbyNineLightsCasinoItem", [] { return roundCard<LobbyNineLightsCasinoItem>(nineLightsRooms); }},
    {"LobbySharkCasinoItem", [] { return roundCard<LobbySharkCasinoItem>(sharkRooms); }},
    {"LobbyShuihuCasinoItem", [] { return slotCard<LobbyShuihuCasinoItem>(shuihuRooms); }},
    {"LobbyYZMCasinoItem", [] { return slotCard<LobbyYZMCasinoItem>(yzmRooms); }},
    {"VipOnlyNode", [] { return centred(new VipOnlyNode); }},
};

} // namespace
