#include "Rules/CowDeals.h"

#include <algorithm>
#include <functional>

namespace NNPLaying {
namespace {

/// Banker or hands beat the others in some one round in ten or twenty: this is plenty.
constexpr int kMostShuffles = 10'000;
/// Aces to fours.
constexpr int kSmallCards = 16;

Cards shuffleUntil(Server& server, const std::function<bool(const Res&)>& wanted)
{
    Cards deal = server.play();
    for (int shuffle = 1; shuffle < kMostShuffles && !wanted(Server::getResult(deal)); ++shuffle)
        deal = server.play();
    return deal;
}

/// Five of the aces to fours that make ten at most, put in a shuffled deal in the place of one of the hands.
Cards withFiveSmall(Server& server, velk::Random& random)
{
    Cards small;
    do {
        small.clear();
        while (small.size() < kHandSize) {
            const auto card = uint8_t(Rules::drawBelow(random, kSmallCards));
            if (std::ranges::find(small, card) == small.end())
                small.push_back(card);
        }
    } while (_GetType(small).type != kFiveSmall);

    // Of a deal without those five, at least twenty are left.
    Cards rest = server.play();
    std::erase_if(rest, [&small](uint8_t card) { return std::ranges::find(small, card) != small.end(); });
    const int hand = Rules::drawBelow(random, kAreaCount);
    const auto place = rest.begin() + kHandSize * (1 + hand);
    rest.insert(place, small.begin(), small.end());
    rest.resize(kDealSize);
    return rest;
}

} // namespace

Cards dealOfKind(Server& server, velk::Random& random, int kind)
{
    switch (kind) {
    case kBankerSweeps:
        return shuffleUntil(server, [](const Res& res) {
            return std::ranges::all_of(res.multipliers, [](int8_t m) { return m < 0; });
        });
    case kHandsSweep:
        return shuffleUntil(server, [](const Res& res) {
            return std::ranges::all_of(res.multipliers, [](int8_t m) { return m > 0; });
        });
    case kJackpotDeal: return withFiveSmall(server, random);
    default: return server.play();
    }
}

} // namespace NNPLaying
