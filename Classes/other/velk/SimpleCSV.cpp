/*
 * Splits text into rows by consuming a string_view from the front: each helper removes what it has
 * read, so the view always starts at the next unread character.
 */
#include "velk/SimpleCSV.h"

#include <algorithm>
#include <optional>

namespace velk {
namespace {

bool skip(std::string_view& text, char expected)
{
    const bool found = text.starts_with(expected);
    if (found)
        text.remove_prefix(1);
    return found;
}

std::string_view takeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<std::string> takeCell(std::string_view& text)
{
    if (!skip(text, '"'))
        return std::string(takeUntil(text, ",\n"));

    // Each pass reads up to a quote; a second quote right after it stands for a literal one, so
    // "a""b" in the text becomes a"b. Running out of text inside the quotes is malformed.
    for (std::string cell;; cell += '"') {
        cell += takeUntil(text, "\"");
        if (!skip(text, '"'))
            return std::nullopt;
        if (!skip(text, '"'))
            return cell;
    }
}

} // namespace

bool SimpleCSV::importFromString(std::string_view text)
{
    while (!text.empty()) {
        Row row;
        // A comma always promises another cell: "a," gives two, the second empty.
        do {
            auto cell = takeCell(text);
            if (!cell)
                return false;
            row.push_back(std::move(*cell));
        } while (skip(text, ','));

        if (!text.empty() && !skip(text, '\n'))
            return false;
        mRows.push_back(std::move(row));
    }
    return true;
}

} // namespace velk
