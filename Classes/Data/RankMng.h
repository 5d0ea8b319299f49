/// The rank lists by type, kept so that the rank dialog asks for each at most once a minute.
#pragma once

#include "Data/RefreshStamp.h"

#include <map>
#include <string>
#include <vector>

struct CRankItem {
    uint32_t uid = 0;
    int vipLevel = 0;
    /// With the channel's prefix.
    std::string name;
    int avatarId = 0;
    /// What the list is ordered by.
    int64_t value = 0;
    std::string address;
    int customAvatarVersion = 0;
    int awardItemId = 0;
    uint32_t awardCount = 0;
};

struct CRankList {
    std::vector<CRankItem> items;
    /// Counted from 1; 0 when the player is not ranked.
    uint32_t ownPosition = 0;
    RefreshStamp updated;
};

class RankMng {
public:
    void init() { mLists.clear(); }

    bool shouldUpdate(int type);
    /// Never null. With `reset` the list is emptied for a new fetch, and counts as up to date from now.
    CRankList* getRankList(int type, bool reset);

private:
    std::map<int, CRankList> mLists;
};
