#include "GameCow/DNTime.h"

#include "GameCow/DNDataMng.h"

#include <limits>

namespace SrcDNTime {
constexpr engine::Vec2 posLabel{1137, 695};
/// Every wait is counted in seconds, however long, from its first second on.
constexpr RoundCountdown::Marks kMarks{.longestShown = std::numeric_limits<int>::max(), .resultOpensAtZero = false};
constexpr int kFirstShown = 15;
} // namespace SrcDNTime

DNTime::DNTime() : RoundCountdown(*DNDataMng::Get(), SrcDNTime::posLabel, SrcDNTime::kMarks)
{
    setCount(SrcDNTime::kFirstShown);
}
