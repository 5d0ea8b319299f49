/*
 * Finds out whether some untaken gift has a level at or below the given one.
 */
#include "Data/LevelUpInfoMng.h"

#include <algorithm>

bool LevelUpInfoMng::canGet(int level) const
{
    return std::ranges::any_of(gifts, [level](const LevelUpData& gift) { return gift.level <= level && !gift.taken; });
}
