/// The jackpot pools of a slot room: the big pool that all rooms of a game share, and two small ones of the room's
/// own. The last room has a single pool of its own, which it reports in all three places. Every spin feeds them, and
/// the rules decide when one falls due.
#pragma once

#include "Protocol/GameKind.h"
#include "Protocol/SlotMessages.h"
#include "Rules/Draw.h"

#include <memory>
#include <optional>

namespace server {

/// One pool, whichever machine's rules it follows.
class SlotPool {
public:
    virtual ~SlotPool() = default;

    /// Feeds the pool with a spin, and tells whether that spin wins it. A forced pool is won whatever it holds.
    virtual bool play(int64_t bet, int level, int64_t payout, int64_t stake, bool forced) = 0;
    virtual int64_t collect() = 0;
    virtual int64_t value() const = 0;

    /// `big` picks the game-wide kind, which pays a quarter rather than a half. The pool starts at `start`.
    static std::unique_ptr<SlotPool> make(GameKind game, bool big, int64_t base, int64_t start, velk::Random& random);
};

class SlotJackpots {
public:
    /// The last room's single pool starts at `special`, or, for the other rooms, the small pools at the two values.
    SlotJackpots(GameKind game, std::shared_ptr<SlotPool> big, const SlotCasinoInfo& room, bool special,
                 velk::Random& random);

    /// The pool that this spin wins, if any, after feeding them all.
    std::optional<SlotJackpotKind> play(int64_t bet, int level, int64_t payout, int64_t stake,
                                        std::optional<SlotJackpotKind> forced);
    int64_t collect(SlotJackpotKind kind);

    SlotPoolsBody values() const;
    /// Writes the live values into the room's line of the room list.
    void describe(SlotCasinoInfo& room, int64_t& bigPool) const;

private:
    SlotPool& pool(SlotJackpotKind kind) const;

    std::shared_ptr<SlotPool> mBig;
    std::unique_ptr<SlotPool> mFirstSmall;
    std::unique_ptr<SlotPool> mSecondSmall;
};

} // namespace server
