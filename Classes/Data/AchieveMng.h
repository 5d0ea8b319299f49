/// The progress of the players looked at, and the marks on the player's own achievements that are new.
#pragma once

#include "Data/RefreshStamp.h"

#include <vector>

struct res_get_achievement_info;

/// One achievement's progress.
struct AchieveEle {
    int id = 0;
    /// 0 to 3.
    int stars = 0;
    /// Capped at the last star's target.
    int64_t value = 0;
};

struct AchieveEleGroup {
    int id = 0;
    std::vector<AchieveEle> achieves;
    int64_t sum = 0;
    /// The sum as a fraction of the group's total.
    float completion = 0;
};

struct AchievePlayer {
    /// A record with exactly the open groups, in the order that the dialog shows them.
    static AchievePlayer fromReply(uint32_t uid, const res_get_achievement_info& reply);

    /// Null when the record has no such group.
    AchieveEleGroup* getGroup(int groupId);
    /// The lowest id first, then the most complete.
    void sortGidOrder();

    bool needUpdate() const;
    /// Makes needUpdate() true.
    void shouldUpdate() { fetched.expire(); }

    uint32_t uid = 0;
    uint32_t points = 0;
    std::vector<AchieveEleGroup> groups;
    RefreshStamp fetched;
};

struct AchieveNew {
    int id = 0;
};

struct AchieveNewGroup {
    /// Each id is listed once.
    void addAchieve(int achieveId);
    void removeAchieve(int achieveId);
    AchieveNew* getAchieve(int achieveId);

    int id = 0;
    std::vector<AchieveNew> achieves;
};

/// The lookups give null for what is not there. Their pointers hold until the next change.
class AchieveMng {
public:
    void init() { *this = {}; }

    AchievePlayer* getPlayer(uint32_t uid);
    AchieveEle* getEle(uint32_t uid, int groupId, int achieveId);
    /// Replaces any record of that player.
    void addNewPlayer(const AchievePlayer& player);

    /// Marks an achievement of an open group as new, and the player's own record as out of date.
    void onNewAchieve(int groupId, int achieveId);
    void removeNewAchieve(int groupId, int achieveId);
    AchieveNew* getAchieveNew(int groupId, int achieveId);
    bool hasNewAchieve(int groupId) const;
    /// In any open group.
    bool hasAnyNewAchieve() const;

private:
    std::vector<AchievePlayer> mPlayers;
    std::vector<AchieveNewGroup> mNewGroups;
};
