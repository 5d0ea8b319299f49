/*
 * Holds what rooms have in common, namely the door check, the list of players and the notices of
 * who comes and goes, and builds the rooms of each game. A room keeps plain pointers to its
 * players and does not own them, so leave must run before a Player is destroyed. Derived rooms
 * supply their robots through robots(), which cards() adds to the players.
 */
#include "server/games/Room.h"

#include "server/games/CarGame.h"
#include "server/games/CowGame.h"
#include "server/games/FishingRoom.h"
#include "server/games/ForestGame.h"
#include "server/games/NineLightsGame.h"
#include "server/games/RoundRoom.h"
#include "server/games/SharkGame.h"
#include "server/games/SlotRoom.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"
#include "server/tables/Rooms.h"

namespace server {
namespace {

/// With the robots, a room's score list still fits one frame.
constexpr size_t kCapacity = 200;

} // namespace

bool Room::admits(const Account& account) const
{
    // The lower score bound is included and the upper is not: 1,000 to 5,000 admits 1,000 and
    // 4,999 but not 5,000. An upper bound of 0 means no ceiling. Of the two VIP levels the higher
    // counts, so 2 and 5 ask for 5.
    return mPlayers.size() < kCapacity && account.level >= mDoor.levelNeeded &&
           account.vipLevel() >= std::max(mDoor.vipOnlyLevel, mDoor.vipLockLevel) && account.score >= mDoor.minScore &&
           (mDoor.maxScore == 0 || account.score < mDoor.maxScore);
}

void Room::enter(Player& player)
{
    // The notice goes out before the player is listed, so newcomers are not told of their own
    // arrival.
    announce(player, ntf_casino_action::kEntered);
    mPlayers.push_back(&player);
}

void Room::leave(Player& player)
{
    // Removal comes first, so the notice reaches just those who stay.
    std::erase(mPlayers, &player);
    announce(player, ntf_casino_action::kLeft);
}

void Room::announce(const Player& player, ntf_casino_action::Action action)
{
    ntf_casino_action notice;
    notice.action = action;
    notice.player = player.detail().card;
    for (Player* other : mPlayers)
        other->send(notice);
}

std::vector<PlayerSimpleInfo> Room::cards() const
{
    std::vector<PlayerSimpleInfo> cards;
    for (const Player* player : mPlayers)
        cards.push_back(player->detail().card);
    for (const Account& robot : robots())
        cards.push_back(robot.detail().card);
    return cards;
}

Account Room::makeRobot() const
{
    return mHall.robots().seat(mDoor);
}

int64_t Room::robotPurse() const
{
    return mHall.robots().purseFor(mDoor);
}

std::vector<std::unique_ptr<Room>> makeRooms(Hall& hall, GameKind game)
{
    std::vector<std::unique_ptr<Room>> rooms;
    switch (game) {
    case kGameCars:
        // Each room gets a game object of its own, because the game holds that room's round and
        // history.
        for (const RoundCasinoInfo& info : tables::roundRooms())
            rooms.push_back(std::make_unique<RoundRoom>(hall, info, std::make_unique<CarGame>(hall.random())));
        break;
    case kGameNineLights:
        for (const RoundCasinoInfo& info : tables::roundRooms())
            rooms.push_back(std::make_unique<RoundRoom>(hall, info, std::make_unique<NineLightsGame>(hall.random())));
        break;
    case kGameShark:
        for (const RoundCasinoInfo& info : tables::roundRooms())
            rooms.push_back(std::make_unique<RoundRoom>(hall, info, std::make_unique<SharkGame>(hall.random())));
        break;
    case kGameForest:
        for (const RoundCasinoInfo& info : tables::roundRooms())
            rooms.push_back(std::make_unique<RoundRoom>(hall, info, std::make_unique<ForestGame>(hall.random())));
        break;
    case kGameFishing:
        for (const FishingCasinoInfo& info : tables::fishingRooms())
            rooms.push_back(std::make_unique<FishingRoom>(hall, info));
        break;
    case kGameWaterMargin:
    case kGameThreeBoard: addSlotRooms(hall, game, rooms); break;
    case kGameCow: {
        const std::vector<CowGameCasinoInfo> cowRooms = tables::cowRooms();
        // Cow rooms pair with round rooms by position: the third takes its limits and door from
        // the third round room. at() throws if there are more cow rooms than round rooms.
        for (size_t room = 0; room < cowRooms.size(); ++room) {
            rooms.push_back(std::make_unique<RoundRoom>(hall, tables::roundRooms().at(room),
                                                        std::make_unique<CowGame>(hall.random(), cowRooms[room])));
        }
        break;
    }
    }
    // A kind without a case gives an empty list.
    return rooms;
}

} // namespace server
