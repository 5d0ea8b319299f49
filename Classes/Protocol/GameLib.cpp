/*
 * Looks up the experience for a level in a table and goes on in equal steps above the table's end.
 */
#include "Protocol/GameLib.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t kGameLibVersion = 2017112011;

// clang-format off
constexpr int64_t kExpByLevel[] = {
              1,         200,         450,         540,         900,
          1'050,       1'680,       1'920,       2'160,       2'400,
          3'000,      18'000,      60'000,     168'000,     270'000,
        360'000,     840'000,   1'440'000,   2'700'000,   4'200'000,
      5'940'000,   7'200'000,  15'600'000,  33'600'000,  54'000'000,
     86'400'000, 102'000'000, 108'000'000, 114'000'000, 120'000'000,
    126'000'000,
};
// clang-format on

constexpr int kLastTableLevel = std::size(kExpByLevel) - 1;
constexpr int64_t kExpStepAboveTable = 50'400'000;

} // namespace

int64_t getExpNeedForLevel(int level)
{
    // Level 32 takes entry 30 and two steps: 126'000'000 + 2 x 50'400'000 = 226'800'000. A
    // negative level counts as level 0 and gives 1.
    const int tableLevel = std::clamp(level, 0, kLastTableLevel);
    return kExpByLevel[tableLevel] + std::max(level - tableLevel, 0) * kExpStepAboveTable;
}

int32_t getCurrentGameLibVersion()
{
    return kGameLibVersion;
}
