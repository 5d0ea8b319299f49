/*
 * Places the shared countdown, fed by NLDataMng, at one of two points.
 */
#include "GameNineLights/NLCountdown.h"

#include "GameNineLights/NLDataMng.h"

namespace SrcNLCountdown {
constexpr engine::Vec2 kPlaces[] = {{667, 375}, {1248, 691}};
} // namespace SrcNLCountdown

// A negative place becomes a huge number as size_t, so the single comparison catches both ends.
NLCountdown::NLCountdown(int, int place, std::function<void()>)
    : RoundCountdown(*NLDataMng::Get(), SrcNLCountdown::kPlaces[size_t(place) < 2 ? place : kOnRing])
{}
