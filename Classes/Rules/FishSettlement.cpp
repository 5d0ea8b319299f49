/*
 * Holds the stateless steps of settling a hit; the caller owns the set of paid ids, which isOpen
 * reads and record extends.
 */
#include "Rules/FishSettlement.h"

#include "Rules/Amounts.h"

#include <algorithm>

namespace FishSettlement {

namespace {

constexpr float kBestBombChance = 1.0f / 30;
constexpr size_t kRememberedIds = 64;

} // namespace

bool isOpen(unsigned fishId, int kind, const std::set<unsigned>& settled)
{
    return kind >= 0 && kind < Fish2::kKindCount && !settled.contains(fishId);
}

int64_t drawPrize(velk::Random& random, int kind, int bet, int64_t linkedValue)
{
    const Fish2Playing::FishRow& fish = Fish2Playing::FishInfo.at(kind);
    // Kind 17 has base 40 and range 60, so a bet of 10 draws a prize of 400 to 990 before the
    // linked value.
    return Rules::plus(linkedValue, Rules::times(bet, fish.basePay + Rules::drawBelow(random, fish.range)));
}

float fairChance(int bet, int64_t prize)
{
    return prize == 0 ? 0.0f : static_cast<float>(bet) / static_cast<float>(prize);
}

bool drawKill(velk::Random& random, int kind, float chance)
{
    // The cap bites when a bomb's prize is small against the bet.
    return random.nextFloat() < (Fish2::IsBomb(kind) ? std::min(chance, kBestBombChance) : chance);
}

void record(unsigned fishId, const std::vector<unsigned>& linked, std::set<unsigned>& settled)
{
    settled.insert(fishId);
    settled.insert(linked.begin(), linked.end());
    // The set is sorted, so begin() is the lowest id.
    while (settled.size() > kRememberedIds)
        settled.erase(settled.begin());
}

} // namespace FishSettlement
