/*
 * Joins text files into one table, stopping at the first bad line. Each line that is neither empty
 * nor a comment is split into cells and unescaped, and both texts are checked against the
 * arguments that the key's ending announces. The unescaped cells serve the checks alone: the table
 * receives the lines as they were written. One map of keys spans all the files, so a repeat is
 * found across files too.
 */
#include "package/TextTable.h"

#include "package/Files.h"
#include "recipe/Value.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <map>
#include <sstream>

namespace painter {
namespace {

constexpr size_t kCells = 3;

/// The argument letters that end a key: "SignInOkDouble_D_S" gives "DS".
std::string suffixOf(std::string_view key)
{
    std::string letters;
    for (size_t cut; (cut = key.rfind('_')) != key.npos; key = key.substr(0, cut)) {
        const std::string_view group = key.substr(cut + 1);
        // The walk goes backwards and stops at the first group with another letter. A last word
        // spelt only with S, D, L and F therefore counts as arguments, so a key must not end in
        // one by chance.
        if (group.empty() || group.find_first_not_of("SDLF") != group.npos)
            break;
        // Groups are met last first, so each goes in front to keep the order of the arguments.
        letters.insert(0, group);
    }
    return letters;
}

std::string unescaped(std::string_view cell)
{
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
        } else if (++i < cell.size()) {
            const int letter = std::toupper(static_cast<unsigned char>(cell[i]));
            text += letter == 'C' ? ',' : letter == 'N' ? '\n' : letter == 'Q' ? '"' : cell[i];
        }
    }
    return text;
}

char letterOf(std::string_view conversion)
{
    static const std::map<std::string_view, char> letters = {{"s", 'S'},   {"d", 'D'},  {"i", 'D'},  {"u", 'D'},
                                                             {"x", 'D'},   {"ld", 'L'}, {"lu", 'L'}, {"lld", 'L'},
                                                             {"llu", 'L'}, {"f", 'F'},  {"lf", 'F'}, {"g", 'F'}};
    const auto found = letters.find(conversion);
    return found == letters.end() ? '?' : found->second;
}

/// A printf format's argument letters, and its text with a digit in place of each conversion.
struct Format {
    std::string letters;
    std::string sample;
    bool strayPercent = false;

    explicit Format(std::string_view text)
    {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%' || text.substr(i).starts_with("%%")) {
                sample += text[i];
                // Steps over the second sign of %%, which the sample holds as a single one.
                i += text[i] == '%';
                continue;
            }
            // Skips flags, width and precision, then any run of l, so that the type includes its
            // length: "%.2f" looks up "f" and gives F, "%lld" looks up "lld" and gives L.
            const size_t type = std::min(text.find_first_not_of("+-0123456789.", i + 1), text.size());
            const size_t last = std::min(text.find_first_not_of('l', type), text.size());
            const char letter = letterOf(text.substr(type, last - type + 1));
            if (letter == '?') {
                // Only the percent sign is dropped here; the characters after it are then read as
                // plain text.
                strayPercent = true;
                continue;
            }
            letters += letter;
            sample += '1';
            i = last;
        }
    }
};

bool isRich(const std::string& text)
{
    return text.starts_with('{') || text.starts_with("[{") || text.starts_with("[\"") || text.starts_with("[[");
}

void checkText(const std::string& key, const std::string& text, const std::string& place)
{
    const Format format(text);
    const std::string suffix = suffixOf(key);
    if (format.letters != suffix)
        throw RecipeError(place, key + " takes '" + suffix + "' but a text converts '" + format.letters + "'");
    // A key without arguments may hold a bare percent sign, as in "50% off".
    if (format.strayPercent && !suffix.empty())
        throw RecipeError(place, key + " is a format, so a percent sign is written %%");

    // The sample is parsed instead of the text, as a bare conversion is not JSON: {"n":%d} is
    // checked as {"n":1}.
    rapidjson::Document json;
    if (isRich(text) && json.Parse(format.sample.c_str()).HasParseError())
        throw RecipeError(place, key + " is not JSON: " + rapidjson::GetParseError_En(json.GetParseError()));
}

/// Returns the record's key.
std::string checkRecord(const std::string& record, const std::string& place)
{
    if (record.find('\r') != std::string::npos)
        throw RecipeError(place, "lines end in a line feed alone");
    std::vector<std::string> cells;
    // Without the added comma, getline would yield no cell for an empty last text: "key,text,"
    // would give two cells instead of three. Splitting comes before unescaping, so a \C never
    // splits a cell.
    std::istringstream stream(record + ",");
    for (std::string cell; std::getline(stream, cell, ',');)
        cells.push_back(unescaped(cell));
    if (cells.size() != kCells)
        throw RecipeError(place, "expected key,Chinese,English; a comma in a text is written \\C");
    for (size_t column = 1; column < kCells; ++column)
        checkText(cells[0], cells[column], place);
    return cells[0];
}

} // namespace

std::string joinTexts(const std::vector<std::filesystem::path>& files)
{
    std::string table;
    std::map<std::string, std::string> places;
    for (const auto& file : files) {
        std::istringstream lines(readFile(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string place = file.string() + ":" + std::to_string(++number);
            if (line.empty() || line.starts_with('#'))
                continue;
            // The record is checked before its key is entered, and the stored place lets the error
            // name both lines.
            const auto [first, fresh] = places.emplace(checkRecord(line, place), place);
            if (!fresh)
                throw RecipeError(place, first->first + " is already at " + first->second);
            table += line + "\n";
        }
    }
    return table;
}

} // namespace painter
