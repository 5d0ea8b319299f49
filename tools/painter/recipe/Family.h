/// The `for` of a recipe, which repeats it over ranges, lists and tables.
#pragma once

#include "recipe/Value.h"

namespace painter {

/// The variables of each member. `loops` maps a name to a range (`1..9`) or a list, or several names separated by
/// spaces to a list of rows; several entries multiply. `counter` is bound to the member's position, from 0.
/// An absent `loops` gives one member without variables.
std::vector<Bindings> familyMembers(const Value& loops, const std::string& counter);

} // namespace painter
