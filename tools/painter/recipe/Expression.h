/// The arithmetic of recipes. `context` supplies the variables and takes the blame.
#pragma once

#include "recipe/Value.h"

namespace painter {

/// A number, or whatever the variable, list item or `if` that makes up the whole expression holds.
Value evaluate(std::string_view expression, const Value& context);
double evaluateNumber(std::string_view expression, const Value& context);

/// Fills in `$name`, `$(expression)` and `$(expression:DIGITS)`; `$$`, and `$` before anything else, is a dollar sign.
std::string interpolate(std::string_view text, const Value& context);
/// Whether the whole text is one `$name` or `$(expression)`.
bool isReference(std::string_view text);

/// Without a fraction where there is none.
std::string formatNumber(double number);

/// A number from 0 up to 1 that depends only on the arguments.
double noise(double first, double second);

} // namespace painter
