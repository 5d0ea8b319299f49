/*
 * Chooses the countdown's place. A negative one becomes a huge size_t, fails the test and falls
 * back to the wheel.
 */
#include "GameCars/GCCountdown.h"

#include "GameCars/GCDataMng.h"

namespace SrcGCCountdown {
constexpr engine::Vec2 kPlaces[] = {{667, 524}, {1248, 691}};
} // namespace SrcGCCountdown

GCCountdown::GCCountdown(int, int place, std::function<void()>)
    : RoundCountdown(*GCDataMng::Get(), SrcGCCountdown::kPlaces[size_t(place) < 2 ? place : kOnWheel])
{}
