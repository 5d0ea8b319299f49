#include "Data/VipMng.h"

#include "Config/TextMng.h"

#include <algorithm>
#include <limits>

namespace {

constexpr VipMng::Progress kEmptyBar{0, 1};
constexpr VipMng::Progress kFullBar{1, 1};
constexpr double kCentsPerDollar = 100;
/// Beyond any experience that reaches the table, yet far enough from the ends of its type that the difference with a
/// threshold cannot overflow, whatever a caller passes.
constexpr int64_t kFarthestExp = int64_t{1} << 62;

int64_t bounded(int64_t exp)
{
    return std::clamp(exp, -kFarthestExp, kFarthestExp);
}

int saturated(int64_t value)
{
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

VipMng::Progress VipMng::getPercent(int level, int64_t exp) const
{
    if (!hasNextLevel(level))
        return kFullBar;
    if (level == 0)
        return kEmptyBar;

    const int64_t start = levels[level - 1].threshold;
    const int64_t end = levels[level].threshold;
    if (end < start || exp < start)
        return kEmptyBar;
    if (exp > end)
        return kFullBar;

    const auto span = static_cast<float>(end - start);
    return {span > 0 ? static_cast<float>(exp - start) / span : 0, span};
}

int VipMng::getNeedToNextLevel(int level, int64_t exp) const
{
    return hasNextLevel(level) ? saturated(levels[level].threshold - bounded(exp)) : 0;
}

std::string VipMng::getMsg(int level, int64_t exp) const
{
    if (level == 0)
        return TextMng::get("VipCharge0");

    // Experience past the next threshold reaches that level, whose rise is on its way: the text names the level after
    // it, and never a negative amount.
    while (hasNextLevel(level) && getNeedToNextLevel(level, exp) <= 0)
        ++level;
    const double need = getNeedToNextLevel(level, exp);
    if (need == 0)
        return TextMng::get("VipChargeFull");
    if (TextMng::getShared()->getLangIndex() == TextMng::kEnglish)
        return TextMng::getFmt("VipChargeFmt1_FD", need / kCentsPerDollar, level + 1);
    return TextMng::getFmt("VipChargeFmt0_FD", need, level + 1);
}

bool VipMng::canBe(int level) const
{
    return levels.empty() || (level >= 0 && level < std::ssize(levels));
}

bool VipMng::hasNextLevel(int level) const
{
    return level >= 0 && level < std::ssize(levels) - 1;
}
