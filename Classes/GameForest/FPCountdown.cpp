#include "GameForest/FPCountdown.h"

#include "GameForest/FPDataMng.h"

namespace SrcFPCountdown {
constexpr engine::Vec2 kPlaces[] = {{1057, 691}, {1248, 691}};
} // namespace SrcFPCountdown

FPCountdown::FPCountdown(int, int place, std::function<void()>)
    : RoundCountdown(*FPDataMng::Get(), SrcFPCountdown::kPlaces[size_t(place) < 2 ? place : kOnStage])
{}
