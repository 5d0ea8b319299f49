/// The timed crates: each may be opened when its waiting time has passed, and then the next one waits.
#pragma once

#include "Data/CItemPair.h"

#include <vector>

struct CrateData {
    int waitSeconds = 0;
    std::vector<CItemPair> rewards;
};

class CrateDataMng {
public:
    static constexpr int kNoCrate = -1;

    /// Empties the list. Follow the new list with reset().
    void init() { mCrates.clear(); }
    void add(CrateData crate) { mCrates.push_back(std::move(crate)); }
    const std::vector<CrateData>& getInfos() const { return mCrates; }

    /// Makes crate `number`, counted from 1, the one that waits. A number outside the list leaves none.
    void reset(int number, int restSeconds);

    /// The index of the crate that waits, or kNoCrate.
    int current() const { return mCurrent; }
    /// Seconds until it may be opened; 0 also when there is none.
    int getRestTime() const;

private:
    int mCurrent = kNoCrate;
    /// When the current crate began to wait, by the device's clock.
    int64_t mStart = 0;
    std::vector<CrateData> mCrates;
};
