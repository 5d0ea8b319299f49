/*
 * Turns a recipe's colour text into channels from 0 to 1, peeling modifiers off from the right.
 * read() resolves names through lookUpPaint(), calls itself on what stands before the last
 * modifier and applies that modifier to the result, so modifiers take effect from left to right. A
 * base without modifiers is hex or hue().
 */
#include "recipe/Colour.h"

#include "recipe/Expression.h"

#include <algorithm>
#include <cmath>

namespace painter {
namespace {

constexpr std::string_view kModifiers = "+-@";

/// Where the last modifier outside brackets starts, or 0.
size_t lastModifier(std::string_view text)
{
    int depth = 0;
    // Going right to left, a closing bracket opens a level, so the '+' in "hue(30+5)" is passed
    // over, while "red+10@50" yields the '@'.
    for (size_t i = text.size(); i-- > 0;) {
        depth += (text[i] == ')') - (text[i] == '(');
        if (depth == 0 && kModifiers.find(text[i]) != std::string_view::npos)
            return i;
    }
    return 0;
}

Colour fromHex(const std::string& text, const Value& blamed)
{
    if ((text.size() != 7 && text.size() != 9) || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        blamed.fail("'" + text + "' is not #rrggbb or #rrggbbaa");
    const auto channel = [&](size_t i) { return std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1};
}

Colour fromHue(double degrees)
{
    const auto channel = [&](double offset) {
        // The second fmod lifts negative angles into 0 to 6. At 0 degrees the sectors are 5, 3 and
        // 1, giving channels of 1, 0.15 and 0.15.
        const double sector = std::fmod(std::fmod(degrees / 60 + offset, 6) + 6, 6);
        return 1 - 0.85 * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace

Colour Colour::read(const Value& value)
{
    const DepthGuard guard(value);
    const Value scalar = lookUpPaint(value);
    const std::string& text = scalar.source();
    if (const size_t sign = lastModifier(text)) {
        const Colour base = read(scalar.rewritten(text.substr(0, sign)));
        const double amount = std::clamp(evaluateNumber(text.substr(sign + 1), scalar) / 100, -1.0, 1.0);
        return text[sign] == '@' ? base.faded(std::max(amount, 0.0))
                                 : base.shaded(text[sign] == '+' ? amount : -amount);
    }
    if (text.starts_with('#'))
        return fromHex(text, scalar);
    if (text.starts_with("hue("))
        return fromHue(evaluateNumber(text.substr(3), scalar));
    value.fail("'" + scalar.text() + "' is not a colour");
}

Value lookUpPaint(const Value& value)
{
    Value target = value.resolved();
    if (!target || target.isList() || target.isMap())
        return target;
    const std::string& text = target.source();
    // A text with a modifier goes back untouched, since read() has to split it before the name can
    // be looked up.
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '$') || lastModifier(text) ||
        text.starts_with("hue("))
        return target;
    const DepthGuard guard(value);
    return lookUpPaint(target.rewritten("$(" + text + ")"));
}

Colour Colour::shaded(double amount) const
{
    // A plain blend with white or black turns chalky or muddy; the power keeps the strongest channel ahead.
    const auto shade = [amount](double c) {
        // A channel of 0.5 and an amount of 0.5 give about 0.82, where a plain blend gives 0.75.
        // Amounts outside -1 to 1 would leave the channel range.
        return amount >= 0 ? 1 - std::pow(1 - c, 1 + amount) * (1 - amount)
                           : std::pow(c, 1 - 1.8 * amount) * (1 + amount);
    };
    return {shade(red), shade(green), shade(blue), alpha};
}

} // namespace painter
