/// The water-margin slot's draw and its two jackpot pools.
#pragma once

#include "Rules/SHPlaying.h"
#include "Rules/SlotPool.h"
#include "Rules/SlotServer.h"

#include <string>

namespace SHPlaying {

using Slot::GetPlayerRate;

class Server : public Slot::Server<Board> {
public:
    explicit Server(velk::Random& random = CasinoRandom);

    std::string getLog() const { return {}; }
};

class BigJP : public Slot::BigPool {
public:
    using BigPool::BigPool;

    /// Feeds the pool, and tells whether this spin wins it. A pool that is due goes only to a player who is behind,
    /// and sooner to levels 1 to 3, unless it is forced.
    bool play(int64_t bet, int level, int unused, int64_t payout, int64_t stake, bool forced);
};

class LitJP : public Slot::SmallPool {
public:
    using SmallPool::SmallPool;

    /// Feeds the pool, and tells whether this spin wins it. A pool that is due goes only to a player who is behind,
    /// unless it is forced.
    bool play(int64_t bet, int unused, int64_t payout, int64_t stake, bool forced);
};

} // namespace SHPlaying
