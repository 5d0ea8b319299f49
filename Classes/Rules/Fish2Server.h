/// Settles a player's hits on fish, with a luck factor that steers the player's return toward a target rate.
#pragma once

#include "Rules/FishPlaying.h"

#include <set>
#include <vector>

namespace Fish2Playing {

/// What the caller keeps for each player between hits.
struct PlayerState {
    int32_t streak = 0; ///< Hits left that are steered toward breaking even.
    int32_t cycle = 0;  ///< Hits left before the next streak is drawn.
    int64_t streakWin = 0;
    int64_t streakBet = 0;
    int32_t luckShots = 0; ///< Hits left before the luck is drawn again.
    float luck = 1.0f;

    bool operator==(const PlayerState&) const = default;
};

class Fish2Server {
public:
    explicit Fish2Server(velk::Random& random = CasinoRandom) : mRandom(random) {}

    /// @param rate            the target of payout over stake
    /// @param refresh         twice the share of luck draws that ignore the totals and give 0.8 to 1.8
    /// @param specialPercent  the chance of killing the ticket fish
    /// @param spread          how steeply the luck follows the totals, from 0.2 to 2
    /// @param luckRange       a luck lasts for fewer further hits than this
    /// @param streakRange     a streak is shorter than this; 0 for no streaks
    /// @param cycleRange      the most hits between two streaks
    void initialize_1(float rate, float refresh, float specialPercent, float spread, int luckRange, int streakRange,
                      int cycleRange);

    /// Settles one hit. `value` is what the fish linked to a bomb are worth; it is paid as given, so check it first.
    /// `payout` and `stake` are the player's totals so far. A fish in `settled`, or of no known kind, wins nothing.
    Fish2::Outcome play(unsigned fishId, int kind, int bet, int64_t value, const std::vector<unsigned>& linked,
                        int64_t payout, int64_t stake, std::set<unsigned>& settled, PlayerState& state);

    /// Shrinks the totals by whole thousands of millions, keeping their ratio near the rate.
    void updateSum(int64_t& payout, int64_t& stake) const;

    /// From 0.2 to 2; above 1 while the player has had less than the rate.
    float getLucky(float payout, float stake) const;

    /// Prints how many hits of this process were settled in a streak, and how many outside one.
    static void debug();

    /// The highest id that has been paid.
    unsigned maxId() const { return mMaxId; }

private:
    int64_t drawWin(int kind, int bet, int64_t value, int64_t payout, int64_t stake, PlayerState& state);
    void advanceLuck(int64_t payout, int64_t stake, PlayerState& state);

    velk::Random& mRandom;
    float mRate = 1.0f;
    float mRefresh = 0;
    float mSpecial = 0;
    float mLuckBase = 1.1f;
    unsigned mMaxId = 0;
    int mLuckRange = 0;
    int mCycleRange = 0;
    int mStreakRange = 0;
};

} // namespace Fish2Playing
