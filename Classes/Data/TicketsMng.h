/// The prizes that lottery tickets buy, and the player's past exchanges.
#pragma once

#include "Data/RefreshStamp.h"

#include <string>
#include <vector>

/// One prize.
struct CTicketsUse {
    int itemId = 0;
    int reserved = 0;
    int vipLevelNeeded = 0;
    uint32_t ticketsNeeded = 0;
    uint32_t stock = 0;
    std::string name;
};

struct TicketExchangeHis {
    static constexpr int kIssued = 4;

    std::string name;
    /// Seconds since 1970.
    int64_t time = 0;
    /// Anything but kIssued is still waiting.
    int state = 0;
};

class TicketsMng {
public:
    /// The history keeps its records, but counts as out of date.
    void init()
    {
        prizes.clear();
        mListStamp.expire();
        mHistoryStamp.expire();
    }

    void listUpdated() { mListStamp.touch(); }
    void historyUpdated() { mHistoryStamp.touch(); }
    bool shouldUpdateList() const { return mListStamp.isOlderThan(kRefreshSeconds); }
    bool shouldUpdateHistory() const { return mHistoryStamp.isOlderThan(kRefreshSeconds); }

    std::vector<CTicketsUse> prizes;
    std::vector<TicketExchangeHis> history;

private:
    static constexpr int kRefreshSeconds = 5;

    RefreshStamp mListStamp;
    RefreshStamp mHistoryStamp;
};
