/// Which of the beginner's hints have been shown on this device.
#pragma once

#include "velk/PerRun.h"

#include <cstdint>

class GuidSetting {
public:
    /// The value is a bit of the saved setting. The car, forest and nine-lights games share the last two.
    enum Where { WhereChat, WhereSharkOpenBet, WhereSharkCloseBet, WhereOpenBet, WhereCloseBet };

    static GuidSetting* Get();

    bool needShow(Where where) const { return (mShown & bitOf(where)) == 0; }
    /// Saves at once.
    void close(Where where);

private:
    friend class velk::RunSingleton<GuidSetting>;
    GuidSetting();

    static constexpr int64_t bitOf(Where where) { return int64_t{1} << where; }

    int64_t mShown;
};
