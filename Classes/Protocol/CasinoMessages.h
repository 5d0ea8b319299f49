#pragma once

/// Ids 400 to 405: entering and leaving a room ("casino") of any game, and news of the others in it.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// The head of every game's room record.
struct [[gnu::packed]] CasinoBaseInfo {
    uint8_t roomId = 0;
    uint16_t reserved = 0;
    uint32_t minScore = 0;
    uint32_t maxScore = 0;    ///< A player who has reached it may not enter. 0 for no limit.
    uint8_t vipOnlyLevel = 0; ///< Needed to enter. Non-zero marks a VIP room.
    uint16_t levelNeeded = 0;
    uint8_t vipLockLevel = 0; ///< Below it the room shows locked.
    uint8_t awardsTickets = 0;
};
static_assert(sizeof(CasinoBaseInfo) == 16);

/// A player's score as it stands now.
struct [[gnu::packed]] CasinoScoreEntry {
    uint32_t playerId = 0;
    int64_t score = 0;
};
static_assert(sizeof(CasinoScoreEntry) == 12);

/// One part of a room's player list, in any game that has one.
struct PlayerListBody {
    uint8_t last = 0; ///< 0: another part follows.
    std::vector<PlayerSimpleInfo> players;

    bool fields(auto& visit) { return visit(last, players); }
};

struct req_enter_casino : Message<req_enter_casino, 400> {
    using Reply = struct res_enter_casino;
    uint8_t roomId = 0;

    bool fields(auto& visit) { return visit(roomId); }
};

struct res_enter_casino : Message<res_enter_casino, 401> {
    uint8_t result = 0;
    uint8_t reserved = 0;

    bool fields(auto& visit) { return visit(result, reserved); }
};

struct req_leave_casino : Message<req_leave_casino, 402> {
    using Reply = struct res_leave_casino;
};
struct res_leave_casino : Message<res_leave_casino, 403, ResultOnly> {};

struct ntf_casino_action : Message<ntf_casino_action, 404> {
    enum Action : uint8_t { kEntered = 1, kLeft = 2, kChanged = 3 };

    uint8_t action = 0;
    PlayerSimpleInfo player;

    bool fields(auto& visit) { return visit(action, player); }
};

struct ntf_casino_score_list : Message<ntf_casino_score_list, 405> {
    std::vector<CasinoScoreEntry> scores;

    bool fields(auto& visit) { return visit(scores); }
};
