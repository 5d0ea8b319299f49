#include "server/tables/Rooms.h"

namespace server::tables {
namespace {

/// Who may enter, in every game. The last is the special room of the games that have five.
constexpr CasinoBaseInfo kDoors[] = {
    {.roomId = 0, .minScore = 100, .maxScore = 20'000'000},
    {.roomId = 1, .minScore = 50'000, .levelNeeded = 3},
    {.roomId = 2, .minScore = 300'000, .levelNeeded = 8, .awardsTickets = true},
    {.roomId = 3, .minScore = 1'000'000, .vipOnlyLevel = 1, .levelNeeded = 12, .awardsTickets = true},
    {.roomId = 4, .minScore = 3'000'000, .vipOnlyLevel = 3, .levelNeeded = 15, .awardsTickets = true},
};

constexpr uint32_t kCowFeePerMille = 50;

/// A fishing room's bets are one to ten times its smallest. The first few are open to all; each of the others is
/// unlocked a level after the one before it.
constexpr struct {
    uint32_t smallestBet;
    uint16_t firstUnlockLevel;
} kFishingLadders[] = {{10, 2}, {100, 6}, {500, 10}, {2'000, 14}, {10'000, 18}};
constexpr uint8_t kBetsOpenToAll = 3;
constexpr int64_t kUnlockRewardInBets = 20;

/// Bets on a slot are multiples of its 72 lines and cells.
constexpr uint32_t kSlotUnit = 72;
/// The last room is the special room, where a spin is played for its pool rather than for its stake.
constexpr uint32_t kSlotUnitsByRoom[] = {1, 10, 50, 200, 1};
/// What the special room's pool starts with, in its bets.
constexpr int64_t kSpecialPoolInBets = 20'000;
constexpr uint32_t kSlotBetSteps[] = {1, 2, 5, 8, 10};
constexpr int64_t kBigPool = 5'000'000;
constexpr int64_t kFirstSmallPoolInBets = 1'000;
constexpr int64_t kSecondSmallPoolInBets = 300;

} // namespace

const std::vector<RoundCasinoInfo>& roundRooms()
{
    // The limits keep a round's greatest win within 31 bits.
    static const std::vector<RoundCasinoInfo> rooms = {
        {kDoors[0], 10'000, {{100}, {200}, {500}, {1'000}, {2'000}}},
        {kDoors[1], 50'000, {{500}, {1'000}, {2'000}, {5'000}, {10'000}}},
        {kDoors[2], 200'000, {{2'000}, {5'000}, {10'000}, {20'000}, {50'000}}},
        {kDoors[3], 500'000, {{10'000}, {20'000}, {50'000}, {80'000}, {100'000}}},
    };
    return rooms;
}

std::vector<BenzBmwCasinoInfo> carRooms()
{
    std::vector<BenzBmwCasinoInfo> rooms;
    for (const RoundCasinoInfo& room : roundRooms())
        rooms.push_back({room.base, room.betLimit, {room.chips[0], room.chips[2], room.chips[4]}});
    return rooms;
}

std::vector<CowGameCasinoInfo> cowRooms()
{
    std::vector<CowGameCasinoInfo> rooms;
    for (const RoundCasinoInfo& room : roundRooms()) {
        rooms.push_back({room.base, kCowFeePerMille, room.betLimit});
        std::ranges::copy(room.chips, rooms.back().chips);
    }
    return rooms;
}

std::vector<FishingCasinoInfo> fishingRooms()
{
    std::vector<FishingCasinoInfo> rooms;
    for (const auto& ladder : kFishingLadders) {
        FishingCasinoInfo room{.base = kDoors[rooms.size()], .unlockedCount = kBetsOpenToAll};
        for (uint32_t i = 0; i < std::size(room.chips); ++i) {
            room.chips[i] = ladder.smallestBet * (i + 1);
            if (i < kBetsOpenToAll)
                continue;
            room.levelNeeded[i] = uint16_t(ladder.firstUnlockLevel + i - kBetsOpenToAll);
            room.rewards[i].reward = {kItemScore, room.chips[i] * kUnlockRewardInBets};
        }
        rooms.push_back(room);
    }
    return rooms;
}

SlotRoomsBody slotRooms(GameKind)
{
    SlotRoomsBody list{kBigPool};
    for (const uint32_t units : kSlotUnitsByRoom) {
        const uint32_t bet = units * kSlotUnit;
        const bool special = list.rooms.size() + 1 == std::size(kSlotUnitsByRoom);
        SlotCasinoInfo room{kDoors[list.rooms.size()], bet * (special ? kSpecialPoolInBets : kFirstSmallPoolInBets),
                            bet * kSecondSmallPoolInBets};
        for (size_t i = 0; i < std::size(kSlotBetSteps); ++i)
            room.chips[i] = bet * kSlotBetSteps[i];
        list.rooms.push_back(room);
    }
    return list;
}

} // namespace server::tables
