/// The rooms of the eight games, as the lobby's room lists deliver them.
#pragma once

#include "Data/CItemPair.h"

#include <array>
#include <vector>

/// What every room has: its id and who may enter.
struct CRoomBase {
    static constexpr int64_t kNoMaxScore = (int64_t{1} << 62) - 1;

    int64_t minScore = 0;
    /// A player who has reached it may not enter.
    int64_t maxScore = 0;
    int roomId = 0;
    int reserved = 0;
    /// Needed to enter. Not 0 marks a VIP room.
    int vipOnlyLevel = 0;
    bool awardsTickets = false;
    int levelNeeded = 0;
    /// Below it the room shows locked.
    int vipLockLevel = 0;
};

/// A room of a round-based game.
struct CRoundRoom : CRoomBase {
    std::vector<int64_t> chips;
    /// For one area in one round.
    int64_t betLimit = 0;
};

struct CSharkRoom : CRoundRoom {};
struct CForestRoom : CRoundRoom {};
struct CCarsRoom : CRoundRoom {};
struct CNineLightsRoom : CRoundRoom {};

struct CDouNiuRoom : CRoundRoom {
    /// Of a round's winnings.
    int64_t feePerMille = 0;
};

/// A room of a slot machine, with the two small jackpots that are its own.
struct CSlotRoom : CRoomBase {
    int64_t firstSmallPool = 0;
    int64_t secondSmallPool = 0;
    std::vector<int64_t> bets;
};

struct CShuihuRoom : CSlotRoom {};
struct CYZMRoom : CSlotRoom {};

/// The levels and rewards are for unlocking the bet at the same index.
struct CFishRoom : CRoomBase {
    /// How many bets, from the first, the player may use.
    int unlockedCount = 0;
    std::vector<int64_t> bets;
    std::vector<int> unlockLevels;
    std::vector<int> unlockVipLevels;
    std::vector<CItemPair> unlockRewards;
    /// The server's own tuning of the room; kept, and read by no screen.
    std::array<uint32_t, 3> reservedCounts{};
    std::array<float, 3> reservedRates{};
};
