/// Every game's rooms. A room's id is its position.
#pragma once

#include "Protocol/CarMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/GameKind.h"
#include "Protocol/SlotMessages.h"

namespace server::tables {

/// The order in which the lobby shows the games.
inline constexpr GameKind kLobbyOrder[] = {kGameFishing,     kGameCars,       kGameForest,     kGameShark,
                                           kGameWaterMargin, kGameThreeBoard, kGameNineLights, kGameCow};

/// Of the forest party, the gold shark and the nine lights.
const std::vector<RoundCasinoInfo>& roundRooms();
std::vector<BenzBmwCasinoInfo> carRooms();
std::vector<CowGameCasinoInfo> cowRooms();
/// With the bets that are unlocked from the start.
std::vector<FishingCasinoInfo> fishingRooms();
SlotRoomsBody slotRooms(GameKind game);

} // namespace server::tables
