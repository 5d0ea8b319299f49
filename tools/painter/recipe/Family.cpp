/*
 * Multiplies the entries of a `for` into one set of variables per member. familyMembers() starts
 * from a single empty member and, entry by entry, replaces each member by its combinations with
 * the rows from valuesOf(), bound by bindRow().
 */
#include "recipe/Family.h"

#include <iterator>
#include <sstream>

namespace painter {
namespace {

constexpr int kLongestRange = 10000;

std::vector<Value> valuesOf(const Value& source)
{
    if (source.isList())
        return source.items();
    const Value range = source.resolved();
    const std::string& text = range.source();
    const size_t dots = text.find("..");
    if (dots == std::string::npos)
        source.fail("expected a list or a range such as 1..9, not '" + text + "'");
    // Either end may be an expression, as in 1..n. A range that runs backwards gives no values,
    // and so no members.
    const int first = range.rewritten(text.substr(0, dots)).integer();
    const int last = range.rewritten(text.substr(dots + 2)).integer();
    if (last - first > kLongestRange)
        source.fail("the range is too long");
    std::vector<Value> values;
    for (int number = first; number <= last; ++number)
        values.emplace_back(number);
    return values;
}

Bindings bindRow(Bindings bindings, const std::vector<std::string>& names, const Value& row)
{
    // With one name, a row that is itself a list is bound whole.
    const auto cells = names.size() == 1 ? std::vector{row} : row.items();
    if (cells.size() != names.size())
        row.fail("expected a row of " + std::to_string(names.size()) + " values");
    for (size_t i = 0; i < names.size(); ++i)
        bindings.emplace_back(names[i], cells[i]);
    return bindings;
}

} // namespace

std::vector<Bindings> familyMembers(const Value& loops, const std::string& counter)
{
    std::vector<Bindings> members(1);
    if (!loops)
        return members;
    for (const auto& [heading, source] : loops.entries()) {
        std::istringstream words(heading);
        const std::vector<std::string> names{std::istream_iterator<std::string>(words), {}};
        std::vector<Bindings> product;
        // Earlier entries are visible to later ones and vary slowest: two rows times three give
        // six members, the first three sharing the first row.
        for (const Bindings& outer : members)
            for (const Value& row : valuesOf(source.with(outer)))
                product.push_back(bindRow(outer, names, row));
        members = std::move(product);
    }
    // Placed in front because lookups run from the back, so a loop variable of the same name wins.
    for (size_t i = 0; i < members.size(); ++i)
        members[i].emplace(members[i].begin(), counter, Value(static_cast<double>(i)));
    return members;
}

} // namespace painter
