#include "Data/Formatting.h"

#include "Config/Channel.h"
#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "velk/Format.h"

#include <array>

namespace {

struct Unit {
    double size;
    const char* name;
};

constexpr Unit kDollarUnits[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "k"}};
/// The names are text keys.
constexpr Unit kYuanUnits[] = {{1e8, "UnitYi"}, {1e4, "UnitWan"}};

constexpr size_t kDigitsPerGroup = 3;

float inUnits(uint64_t amount, const Unit& unit)
{
    return static_cast<float>(static_cast<double>(amount) / unit.size);
}

std::string formatInDollarUnits(uint64_t amount)
{
    for (const Unit& unit : kDollarUnits) {
        if (const float units = inUnits(amount, unit); units >= 1) {
            const bool hasTenths = static_cast<int64_t>(units * 10) % 10 != 0;
            return velk::format("%.*f%s", hasTenths ? 1 : 0, units, unit.name);
        }
    }
    return std::to_string(amount);
}

std::string formatInYuanUnits(uint64_t amount, bool decimals)
{
    for (const Unit& unit : kYuanUnits) {
        if (const float units = inUnits(amount, unit); units >= 1) {
            const std::string number =
                decimals ? velk::format("%0.2f", units) : std::to_string(static_cast<int64_t>(units));
            return number + TextMng::get(unit.name);
        }
    }
    return std::to_string(amount);
}

bool pricesInDollars()
{
    return Channel::is(Channel::kIosFanti, Channel::kGplay1, Channel::kGplay2);
}

} // namespace

std::string formatCoin(uint64_t amount)
{
    return pricesInDollars() ? formatInDollarUnits(amount) : formatInYuanUnits(amount, true);
}

std::string formatCoinNoReserv(uint64_t amount)
{
    return pricesInDollars() ? formatInDollarUnits(amount) : formatInYuanUnits(amount, false);
}

std::string formatCoinWithComma(uint64_t amount)
{
    std::string text = std::to_string(amount);
    for (size_t end = text.size(); end > kDigitsPerGroup; end -= kDigitsPerGroup)
        text.insert(end - kDigitsPerGroup, 1, ',');
    return text;
}

std::string getCasinoNameByIndex(int index)
{
    static const std::array names = {TextMng::get("NewbieLevel"), TextMng::get("JuniorLevel"),
                                     TextMng::get("MiddleLevel"), TextMng::get("SeniorLevel")};
    return hasIndex(names, index) ? names[index] : "";
}
