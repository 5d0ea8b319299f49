/// Who prayed at each joss that the player has looked at.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PrayVisitor {
    /// PlayerCache::kHiddenUid when the dialog does not tell who it was.
    uint32_t uid = 0;
    uint32_t secondsAgo = 0;
    /// 0 for a visitor who had prayed only a short while before.
    int64_t score = 0;
};

struct PrayVisitorList {
    uint32_t ownerUid = 0;
    std::vector<PrayVisitor> visitors;
};

class PrayDataMng {
public:
    void init() { mLists.clear(); }

    /// Never empty: an owner's list is made on first request.
    std::shared_ptr<PrayVisitorList> getList(uint32_t ownerUid);
    /// Null for an index outside the list.
    PrayVisitor* getVisitor(uint32_t ownerUid, int index);

private:
    std::vector<std::shared_ptr<PrayVisitorList>> mLists;
};
