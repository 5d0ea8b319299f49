#include "Global.h"

#include "Protocol/GameLib.h"

namespace Global {

float getExpPercent(int level, uint64_t exp)
{
    const auto need = static_cast<uint64_t>(getExpNeedForLevel(level));
    return exp > need ? 0 : static_cast<float>(exp) / static_cast<float>(need);
}

} // namespace Global
