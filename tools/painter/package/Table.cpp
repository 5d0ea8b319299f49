/*
 * Turns a recipe into comma-separated text. The cells stay unevaluated values that are read again
 * for each member of the rows, and the header and the rows go through the same quoting and
 * joining.
 */
#include "package/Table.h"

#include "recipe/Family.h"

namespace painter {
namespace {

// Quotes within a quoted cell are doubled: a,"b" becomes "a,""b""". A line feed also calls for
// quoting, as it would otherwise end the row.
std::string cellOf(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string lineOf(const std::vector<std::string>& cells)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i ? "," : "") + cellOf(cells[i]);
    return line + "\n";
}

} // namespace

std::string makeTable(const Asset& asset)
{
    const Value& recipe = asset.recipe;
    recipe.allowKeys({"header", "rows", "cells"});
    const std::vector<Value> cells = recipe.required("cells").items();
    std::string table;
    if (const Value header = recipe["header"]) {
        std::vector<std::string> texts;
        for (const Value& cell : header.items())
            texts.push_back(cell.text());
        // The header is optional, but one of another length would put titles over the wrong
        // columns.
        if (texts.size() != cells.size())
            header.fail("the header has " + std::to_string(texts.size()) + " cells and the rows " +
                        std::to_string(cells.size()));
        table += lineOf(texts);
    }
    for (const Bindings& member : familyMembers(recipe.required("rows"), "index")) {
        std::vector<std::string> texts;
        for (const Value& cell : cells)
            texts.push_back(cell.with(member).text());
        table += lineOf(texts);
    }
    return table;
}

} // namespace painter
