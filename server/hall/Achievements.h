/// The achievements as the gate's document defines them for the clients, and each player's progress toward them.
/// A star that is reached pays its rewards, and the client hears of it in a top notice.
#pragma once

#include "Protocol/AchievementMessages.h"
#include "Protocol/Records.h"
#include "server/Basics.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

class Player;
class Storage;

class Achievements {
public:
    /// The group of the hall's own achievements; group g + 1 holds those of game kind g.
    static constexpr int kHallGroup = 0;
    enum HallAchievement { kLevelReached = 1, kVipReached = 2, kFriendsMade = 3, kDaysSignedIn = 4 };
    /// In each game's group.
    enum GameAchievement { kTimesPlayed = 1, kCoinsStaked = 2 };

    struct Level {
        std::string englishName;
        std::string chineseName;
        int64_t target = 0;
        std::vector<ItemPair> rewards;

        const std::string& name(Edition edition) const
        {
            return edition == Edition::Overseas ? englishName : chineseName;
        }
    };
    /// Its stars, in order.
    using Achievement = std::vector<Level>;

    /// From the gate's document. Groups, achievements and levels that do not read are left out.
    static Achievements fromGate(const std::filesystem::path& assetsFolder);
    static Achievements fromDocument(const std::string& json);

    /// Counts toward an achievement, as far as its last target.
    void add(Player& player, int group, int id, int64_t amount) const;
    /// Progress that is a standing, such as a level: it only ever goes up.
    void reach(Player& player, int group, int id, int64_t value) const;

    /// What the client shows of a player: the achievements that have any progress.
    res_get_achievement_info infoOf(Storage& storage, uint32_t playerId, int64_t points) const;
    /// A robot plays nowhere that counts, so only its standing shows: its level and VIP level.
    res_get_achievement_info infoOfRobot(const PlayerDetailInfo& robot) const;

    const Achievement* find(int group, int id) const;

private:
    void addInfo(res_get_achievement_info& info, int group, int id, const Achievement& achievement,
                 int64_t value) const;
    void setProgress(Player& player, int group, int id, const Achievement& achievement, int64_t value) const;

    /// By group, then by id.
    std::map<int, std::map<int, Achievement>> mGroups;
};

} // namespace server
