#include "GameShark/GSCountdown.h"

#include "GameShark/SharkDataMng.h"

namespace SrcGSCountdown {
constexpr engine::Vec2 kPlaces[] = {{833.5, 581.5}, {1248, 691}};
/// Betting shows all its seconds; only the result phase blinks while it is long.
constexpr RoundCountdown::Marks kMarks{.longestShown = 19, .onlyInResult = true};
} // namespace SrcGSCountdown

GSCountdown::GSCountdown(int, int place, std::function<void()>)
    : RoundCountdown(*SharkDataMng::Get(),
                     SrcGSCountdown::kPlaces[size_t(place) < std::size(SrcGSCountdown::kPlaces) ? place : kOnRing],
                     SrcGSCountdown::kMarks)
{}
