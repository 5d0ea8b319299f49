#include "GameForest/FPCountdown.h"

#include "GameForest/FPDataMng.h"

namespace SrcFPCountdown {
/// The stage's and the panel's take turns in the one corner, right of the crate button, so that the player finds the
/// seconds in one place whichever shows.
constexpr engine::Vec2 kPlaces[] = {{1248, 691}, {1248, 691}};
} // namespace SrcFPCountdown

FPCountdown::FPCountdown(int, int place, std::function<void()>)
    : RoundCountdown(*FPDataMng::Get(), SrcFPCountdown::kPlaces[size_t(place) < 2 ? place : kOnStage])
{}
