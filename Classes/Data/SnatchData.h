/// The snatch lottery: items sold period by period, the player's codes and prizes, and marks on prizes not yet seen.
#pragma once

#include "Data/RefreshStamp.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// One draw: an item and the period in which it is sold.
struct SnatchLottery {
    int pid = 0;
    int period = 0;

    auto operator<=>(const SnatchLottery&) const = default;
};

struct CSnatchItem {
    int pid = 0;
    bool onSale = false;
    std::string image;
    std::string name;
    std::string description;
};

struct CSnatchCodes {
    SnatchLottery lottery;
    std::vector<uint32_t> codes;
    /// When they arrived, by the device's clock.
    int64_t time = 0;
};

/// A line of the history, of the disclosed results or of the player's prizes.
struct CSnatchRoleHistory {
    SnatchLottery lottery;
    std::string text;
};

struct CSnatchWinDetail {
    SnatchLottery lottery;
    std::array<std::string, 5> texts;
    int state = 0;
};

class SnatchData {
public:
    /// The two places that mark a new prize.
    static constexpr int kHistoryMark = 2;
    static constexpr int kAwardMark = 3;

    void init() { *this = {}; }

    /// The lookups give null, or an empty name, for what is not there.
    CSnatchItem* getItemByPid(int pid);
    std::vector<CSnatchItem> getItemsInSale() const;
    std::string getItemName(int pid) const;

    void onBuyItem(int pid, int period) { mBought = {pid, period}; }
    void resetBoughtItem() { mBought = {kNone, kNone}; }
    bool hasBoughtItem() const { return mBought.pid != kNone && mBought.period != kNone; }

    CSnatchCodes* getMySnatchCodes(int pid, int period);
    void addNewSnatchCodes(const CSnatchCodes& codes);
    bool isMySnatchCodeFresh(int pid, int period) const;

    CSnatchWinDetail* getMyAwardDetail(int pid, int period);
    void addNewAwardDetail(const CSnatchWinDetail& detail);

    void onUpdateItems() { mItemsStamp.touch(); }
    bool needUpdateItems() const { return mItemsStamp.isOlderThan(kRefreshSeconds); }

    void onUpdateDisclosure() { mDisclosureStamp.touch(); }
    bool needUpdateDisclosure() const { return mDisclosureStamp.isOlderThan(kRefreshSeconds); }

    /// Also brings the lottery just bought to the front of the history.
    void onUpdateMySnatches();
    bool needUpdateMySnatches() const { return mHistoryStamp.isOlderThan(kRefreshSeconds); }
    void clearMySnatch();

    void onUpdateMyAward() { mAwardsStamp.touch(); }
    bool needUpdateMyAward() const { return mAwardsStamp.isOlderThan(kRefreshSeconds); }
    void clearMyAward();

    /// Marks the prize in both places.
    void addNewAward(int pid, int period);
    bool hasNewAwardIn(int category) const;
    /// Takes the prize's mark off one place. False when it had none there.
    bool showNewAward(int pid, int period, int category);
    void resetNewAward() { mMarks.clear(); }

    std::vector<CSnatchItem> items;
    std::vector<CSnatchRoleHistory> disclosures;
    /// Everybody's purchases.
    std::map<SnatchLottery, std::vector<CSnatchRoleHistory>> records;
    /// The player's own, each with the number that the server holds.
    std::vector<CSnatchRoleHistory> history;
    int historyCount = 0;
    std::vector<CSnatchRoleHistory> awards;
    int awardCount = 0;

private:
    static constexpr int kRefreshSeconds = 5;
    static constexpr int kNone = -1;

    struct AwardMark {
        SnatchLottery lottery;
        /// One bit for each category.
        unsigned categories = 0;
    };

    std::vector<CSnatchCodes> mCodes;
    std::vector<CSnatchWinDetail> mAwardDetails;
    std::vector<AwardMark> mMarks;
    SnatchLottery mBought{kNone, kNone};

    RefreshStamp mItemsStamp;
    RefreshStamp mDisclosureStamp;
    RefreshStamp mHistoryStamp;
    RefreshStamp mAwardsStamp;
};
