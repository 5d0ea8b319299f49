/*
 * Turns the fair chance of a hit, bet over prize, into a kill chance that depends on the player.
 * Up to grade 14 the factor follows the profit so far; above that it follows a mode that the
 * caller stores and passes back by reference. The ticket fish takes neither factor and has its own
 * draw.
 */
#include "Rules/Fish3Server.h"

#include "Rules/FishSettlement.h"

namespace Fish3Playing {

namespace {

constexpr int kLastBeginnerGrade = 14;
constexpr float kBeginnerTicketFactor = 5;
constexpr float kGenerousFactor = 1.1f;
constexpr float kTightFactor = 0.9f;
constexpr int64_t kLeadPerGrade = 100000;
constexpr int64_t kLeadPerCubedWeight = 500000;

/// A beginner's chance is multiplied by the first factor whose profit has not been reached.
constexpr struct {
    int64_t profit;
    float factor;
} kBeginnerHelp[] = {{10000, 5.0f}, {100000, 1.5f}};

float beginnerFactor(int64_t profit)
{
    // Rows must stay in rising order of profit: a loss or 9999 gives 5, 10000 gives 1.5, and
    // 100000 falls through to 1.
    for (const auto& help : kBeginnerHelp) {
        if (profit < help.profit)
            return help.factor;
    }
    return 1;
}

} // namespace

void Fish3Server::initialize_1(float rate, float modeChangePercent, float specialPercent)
{
    mRate = rate;
    mModeChangePercent = modeChangePercent;
    mSpecial = specialPercent * 0.01f;
}

Fish2::Outcome Fish3Server::play(unsigned fishId, int kind, int bet, int64_t value, const std::vector<unsigned>& linked,
                                 int64_t total, int64_t step, int& mode, std::set<unsigned>& settled, int grade,
                                 int weight, int /*index*/)
{
    if (!FishSettlement::isOpen(fishId, kind, settled))
        return {};

    const int64_t prize = FishSettlement::drawPrize(mRandom, kind, bet, value);
    const bool beginner = grade <= kLastBeginnerGrade;
    float chance = FishSettlement::fairChance(bet, prize);

    Fish2::Outcome outcome;
    if (kind == Fish2::kTicketFish)
        outcome.flag = mRandom.nextFloat() < (beginner ? kBeginnerTicketFactor * mSpecial : mSpecial);
    else
        chance *= beginner ? beginnerFactor(total - step) : modeFactor(total, step, mode, grade, weight);

    // The draw stands before the prize test, so a random number is used up even when there is
    // nothing to win.
    if (FishSettlement::drawKill(mRandom, kind, chance) && prize > 0)
        outcome.win = prize;
    if (outcome.killed())
        FishSettlement::record(fishId, linked, settled);
    return outcome;
}

int64_t Fish3Server::getMin(int /*grade*/, int /*weight*/)
{
    return 0;
}

int64_t Fish3Server::getMax(int grade, int weight)
{
    // Grade 20 with weight 2 allows 2000000 + 500000 * 8 = 6000000.
    return kLeadPerGrade * grade + kLeadPerCubedWeight * weight * weight * weight;
}

float Fish3Server::modeFactor(int64_t total, int64_t step, int& mode, int grade, int weight)
{
    // At a rate of 0.5, a payout of 700 on a stake of 1000 is a lead of 200.
    const int64_t lead = total - static_cast<int64_t>(mRate * static_cast<float>(step));
    // Read before the mode can change, so a switch counts from the next hit.
    const bool generous = mode == kGenerous;
    if (generous && lead > getMax(grade, weight))
        mode = kTight;
    else if (!generous && lead < getMin(grade, weight))
        mode = kGenerous;

    // This redraw comes last and can undo the switch just made.
    if (mRandom.nextFloat() * 100 < mModeChangePercent)
        mode = Rules::drawIn(mRandom, {kGenerous, kTight});
    return generous ? kGenerousFactor : kTightFactor;
}

} // namespace Fish3Playing
