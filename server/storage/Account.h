/// Who a player or a robot is, and what they have.
#pragma once

#include "Protocol/Records.h"
#include "server/Basics.h"

namespace server {

/// All ids lie in one block of ten million, for which clients put no channel letters before a name.
inline constexpr uint32_t kFirstRobotId = 240'000'001;
inline constexpr uint32_t kFirstPlayerId = 240'100'001;

/// Robots are met in the rooms. Each has an account of its own, in a block of ids below the players'.
constexpr bool isRobotId(uint32_t uid)
{
    return uid >= kFirstRobotId && uid < kFirstPlayerId;
}

/// What a player sets on the profile.
struct Profile {
    /// A nickname may be changed once.
    bool nicknameChanged = false;
    /// Of the uploaded picture; it goes up with each upload.
    int64_t pictureVersion = 0;
    /// Whether others see the city.
    bool locationShown = true;
};

struct Account {
    uint32_t id = 0;
    std::string nickname;
    std::string location;
    int64_t createdAt = 0;
    int64_t avatarId = 0;
    int64_t score = 0;
    int64_t level = 1;
    /// Within the level.
    int64_t exp = 0;
    /// All that was ever earned, in `currency`.
    int64_t vipExp = 0;
    int64_t achievementPoints = 0;
    int64_t tickets = 0;
    int64_t keys = 0;
    Profile profile;
    /// Of `vipExp`: that of the edition last played; accounts from before editions counted in yuan.
    Edition currency = Edition::Domestic;

    int vipLevel() const;
    /// Keeps the VIP level.
    void countVipExpIn(Edition edition);
    PlayerDetailInfo detail() const;
};

} // namespace server
