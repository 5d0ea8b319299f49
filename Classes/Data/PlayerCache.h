/// The records of the players met so far, by uid. It answers for the signed-in player too.
#pragma once

#include "Data/CPlayerDetailInfo.h"

#include <map>
#include <memory>

class PlayerCache {
public:
    /// The pseudo-players that stand for the system, for the marquee, and for a player who is not named.
    static constexpr uint32_t kSystemUid = 0;
    static constexpr uint32_t kAnnouncementUid = 1;
    static constexpr uint32_t kHiddenUid = 2;
    /// No real player has an id up to this one.
    static constexpr uint32_t kLastPseudoUid = 3;

    /// How the system looks as a sender.
    static constexpr int kSystemAvatarId = 15;
    static constexpr int kSystemVipLevel = 10;

    explicit PlayerCache(std::shared_ptr<CPlayerDetailInfo> self) : mSelf(std::move(self)) {}

    /// Forgets everybody but the pseudo-players. A record lives on while a screen holds it.
    void init();

    /// Empty for a player who is not known.
    std::shared_ptr<CPlayerDetailInfo> getPlayer(uint32_t uid) const;
    std::shared_ptr<CPlayerDetailInfo> getPlayerOrNew(uint32_t uid);
    void removePlayer(uint32_t uid) { mPlayers.erase(uid); }

private:
    void addPseudoPlayer(uint32_t uid, const std::string& name, int vipLevel, int avatarId);

    std::shared_ptr<CPlayerDetailInfo> mSelf;
    std::map<uint32_t, std::shared_ptr<CPlayerDetailInfo>> mPlayers;
};
