/// The three-board slot's draws and its two jackpot pools.
#pragma once

#include "Rules/SlotPool.h"
#include "Rules/SlotServer.h"
#include "Rules/YZMPlaying.h"

namespace YZMPlaying {

class Server : public Slot::Server<Board> {
public:
    explicit Server(velk::Random& random = CasinoRandom);
};

class Server33 : public Slot::Server<Board33> {
public:
    explicit Server33(velk::Random& random = CasinoRandom);

    /// This board grants the high levels whatever the switch says.
    Slot::Spin play(int64_t bet, bool highLevels, int level, int64_t payout, int64_t stake);

    void genNormalBoard33(Board33& board, int table) { genNormalBoard(board, table); }
    void genBonusBoard33(Board33& board) { genBonusBoard(board); }
    void genFullBoard33(Board33& board, int kind) { genFullBoard(board, kind); }
};

/// The further a player is ahead, the less a bet feeds these pools, and the higher a level it takes to win them.
class BigJP : public Slot::BigPool {
public:
    using BigPool::BigPool;

    /// Feeds the pool, and tells whether this spin wins it. Level 0 never does.
    bool play(int64_t bet, int unused, int level, int64_t payout, int64_t stake);
};

class LitJP : public Slot::SmallPool {
public:
    using SmallPool::SmallPool;

    /// Feeds the pool, and tells whether this spin wins it. Mode 0 asks one level less and leaves nothing to chance.
    bool play(int64_t bet, int level, int64_t payout, int64_t stake);
};

/// Prints twelve random words, each beside the word that its 3 x 3 board packs into.
void test33Board(velk::Random& random = CasinoRandom);

} // namespace YZMPlaying
