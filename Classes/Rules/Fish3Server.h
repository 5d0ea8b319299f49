/// Settles a player's hits on fish in another way: beginners are helped, and everyone else swings between a generous
/// and a tight mode.
#pragma once

#include "Rules/FishPlaying.h"

#include <set>
#include <vector>

namespace Fish3Playing {

/// Any other value counts as tight.
enum Mode : int { kGenerous = 1, kTight = 2 };

class Fish3Server {
public:
    explicit Fish3Server(velk::Random& random = CasinoRandom) : mRandom(random) {}

    /// The percentages are the chances, for each hit, of drawing the mode afresh and of killing the ticket fish.
    void initialize_1(float rate, float modeChangePercent, float specialPercent);

    /// Settles one hit. `value` is what the fish linked to a bomb are worth; it is paid as given, so check it first.
    /// `total` and `step` are the player's payout and stake so far, and `grade` the player's level. Each of the seven
    /// values of `index` gives the same odds. A fish in `settled`, or of no known kind, wins nothing.
    Fish2::Outcome play(unsigned fishId, int kind, int bet, int64_t value, const std::vector<unsigned>& linked,
                        int64_t total, int64_t step, int& mode, std::set<unsigned>& settled, int grade, int weight,
                        int index);

    /// How far a player's payout may lie above the rate before the mode turns generous, and before it turns tight.
    static int64_t getMin(int grade, int weight);
    static int64_t getMax(int grade, int weight);

private:
    float modeFactor(int64_t total, int64_t step, int& mode, int grade, int weight);

    velk::Random& mRandom;
    float mRate = 1.0f;
    float mModeChangePercent = 0;
    float mSpecial = 0;
};

} // namespace Fish3Playing
