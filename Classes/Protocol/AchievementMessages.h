#pragma once

/// Ids 1200 and 1201: a player's progress. The achievements themselves are defined by a document on the gate.

#include "Protocol/Message.h"

/// One achievement's progress.
struct [[gnu::packed]] AchieveProgress {
    int8_t groupId = 0;
    uint8_t achievementId = 0;
    uint8_t stars = 0; ///< Levels reached, 0 to 3.
    uint32_t progress = 0;
    uint8_t reserved[4]{};
};
static_assert(sizeof(AchieveProgress) == 11);

struct req_get_achievement_info : Message<req_get_achievement_info, 1200> {
    using Reply = struct res_get_achievement_info;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_get_achievement_info : Message<res_get_achievement_info, 1201> {
    uint32_t points = 0;
    std::vector<AchieveProgress> achievements; ///< Those with any progress.

    bool fields(auto& visit) { return visit(points, achievements); }
};
