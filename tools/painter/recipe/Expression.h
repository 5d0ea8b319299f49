/// The arithmetic of recipes. `context` supplies the variables and takes the blame.
#pragma once

#include "recipe/Value.h"

#include <optional>

namespace painter {

/// A number, or whatever the variable, list item or `if` that makes up the whole expression holds.
Value evaluate(std::string_view expression, const Value& context);
double evaluateNumber(std::string_view expression, const Value& context);

/// Fills in `$name`, `$(expression)` and `$(expression:DIGITS)`; `$$`, and `$` before anything else, is a dollar sign.
std::string interpolate(std::string_view text, const Value& context);
/// The same for a text of coordinates, where every variable that can be a number is one.
std::string interpolateNumbers(std::string_view text, const Value& context);
/// What a text such as "n+1" or "icons(n)" comes to, provided that it computes with variables that exist.
std::optional<Value> asFormula(std::string_view text, const Value& context);
/// Whether the whole text is one `$name` or `$(expression)`.
bool isReference(std::string_view text);

/// Without a fraction where there is none.
std::string formatNumber(double number);

/// A number from 0 up to 1 that depends only on the arguments.
double noise(double first, double second);

} // namespace painter
