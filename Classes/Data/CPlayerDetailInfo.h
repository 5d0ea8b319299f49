/// The client's record of a player, shared by every screen that shows that player.
#pragma once

#include "Signal.h"

#include <algorithm>
#include <cstdint>
#include <string>

/// What anybody may see of a player.
class CPlayerSimpleInfo {
public:
    static constexpr int kCustomAvatar = 255;

    const std::string& getName() const { return mName; }
    /// Puts the channel's prefix before a real player's name, so set the uid first.
    void setName(const std::string& name);

    uint32_t uid = 0;
    /// As the server last reported it. Screens show getScoreShow().
    int64_t score = 0;
    int vipLevel = 0;
    /// A stock picture, or kCustomAvatar.
    int avatarId = 0;
    int customAvatarVersion = 0;

private:
    std::string mName;
};

class CPlayerDetailInfo : public CPlayerSimpleInfo {
public:
    /// The name, the picture's version, the bank deposit and the joss stay until the next full card replaces them.
    void reset();

    /// Never below 0: another device may spend on the account while bets of this one wait for their round, and the
    /// player then sees nothing left, not a debt.
    int64_t getScoreShow() const { return std::max<int64_t>(score + scoreVar, 0); }
    void setScoreVar(int64_t variation) { scoreVar = variation; }
    /// How long the incense at this player's joss still burns, at that time of the device's clock. A clock that has
    /// gone back leaves no more than it burns in all.
    int64_t prayerSecondsLeft(int64_t now) const;

    /// Sets the variation for all who show the score, announcing a change.
    void announceScoreVar(int64_t variation);
    /// Takes the server's figure. A settled one includes the round's bets, so the local variation is dropped.
    void syncScore(int64_t serverScore, bool settled);

    /// The shown score has changed.
    Signal<> scoreChanged;
    /// The level, VIP level, experience, a counter, the name or the avatar has changed. Whoever writes them says so.
    Signal<> infoChanged;

    int64_t bankDeposit = 0;
    int64_t exp = 0;
    int64_t vipExp = 0;
    int level = 0;
    /// When the full card arrived, by the device's clock.
    int64_t fetchTime = 0;
    int tickets = 0;
    int achievementPoints = 0;
    /// A player may be renamed once.
    bool nicknameChanged = false;
    /// A local adjustment of the shown score: the bets of a round that the server has not settled yet.
    int64_t scoreVar = 0;
    /// The player's city.
    std::string address;
    bool showLocation = false;
    int jossPoints = 0;
    /// Until the next prayer, counted from fetchTime.
    int prayerWaitSeconds = 0;
    /// Keys that unlock games.
    uint32_t keys = 0;
};
