// Reads the client's sources as text, so it also covers screens that no other test opens.
#include "package/Files.h"
#include "package/Folders.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

using namespace painter;

namespace fs = std::filesystem;

namespace {

/// Pictures that the client writes itself while it runs.
const std::regex kMadeAtRunTime("(__avatar_|_temp).*");

struct Literal {
    std::string text;
    std::string place;
    /// The code before it, back to the start of its statement, without blanks and other literals.
    std::string lead;
    std::string file;
};

/// Where keys are handed on: the parameters and members whose names end in "Key" (captionKey, textKey, nameKey).
struct KeyPlaces {
    /// By function name, the positions of its key parameters.
    std::map<std::string, std::set<int>> arguments;
    /// By file, the positions of key members in the rows of the tables that it fills.
    std::map<std::string, std::set<int>> rows;
};

const std::string kOpeners = "([{<";
const std::string kClosers = ")]}>";

/// Walks back from `end` to the bracket that encloses it, counting the separators met at its own depth.
/// Returns the bracket's place, or npos when a statement boundary comes first.
size_t enclosing(const std::string& code, size_t end, char separator, int& count)
{
    count = 0;
    for (int depth = 0; end-- > 0;) {
        const char c = code[end];
        if (c == '>' && end > 0 && code[end - 1] == '-') {
            --end;
        } else if (kClosers.find(c) != std::string::npos) {
            ++depth;
        } else if (kOpeners.find(c) != std::string::npos) {
            if (depth-- == 0)
                return end;
        } else if (depth == 0 && c == separator) {
            ++count;
        } else if (depth == 0 && c == ';') {
            return std::string::npos;
        }
    }
    return std::string::npos;
}

std::string nameBefore(const std::string& code, size_t end)
{
    size_t start = end;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) || code[start - 1] == '_'))
        --start;
    return code.substr(start, end - start);
}

/// Notes the key parameters and members that a file declares. A declaration has a type before the name; a use has not.
void findKeyPlaces(const std::string& file, const std::string& source, KeyPlaces& places)
{
    static const std::regex kKeyName(R"(\b[a-z]\w*Key\b|\bkey\b)");
    for (auto m = std::sregex_iterator(source.begin(), source.end(), kKeyName); m != std::sregex_iterator(); ++m) {
        const size_t at = m->position();
        const size_t before = source.find_last_not_of(" \t\n", at - 1);
        const size_t after = source.find_first_not_of(" \t\n", at + m->length());
        if (before == std::string::npos || after == std::string::npos ||
            (before > 0 && source.compare(before - 1, 2, "->") == 0) ||
            !(std::isalnum(static_cast<unsigned char>(source[before])) ||
              std::string("_*&>").find(source[before]) != std::string::npos))
            continue;
        int position = 0;
        if (source[after] == ';') {
            if (enclosing(source, before + 1, ';', position) != std::string::npos)
                places.rows[file].insert(position);
        } else if (m->str() != "key" && std::string(",)=").find(source[after]) != std::string::npos) {
            if (const size_t open = enclosing(source, before + 1, ',', position);
                open != std::string::npos && source[open] == '(')
                places.arguments[nameBefore(source, open)].insert(position);
        }
    }
}

void scan(const fs::path& file, std::vector<Literal>& literals, KeyPlaces& places)
{
    const std::string source = readFile(file);
    findKeyPlaces(file.string(), source, places);
    std::string lead;
    int line = 1;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            i = std::min(source.find('\n', i), source.size()) - 1;
        } else if (c == '"' || (c == '\'' && i > 0 && !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
            const size_t start = ++i;
            while (i < source.size() && source[i] != c && source[i] != '\n')
                i += source[i] == '\\' ? 2 : 1;
            if (c == '"')
                literals.push_back(
                    {source.substr(start, i - start), file.string() + ":" + std::to_string(line), lead, file.string()});
        } else if (c == ';') {
            lead.clear();
        } else if (c == '\n') {
            ++line;
        } else if (c != ' ') {
            lead += c;
        }
    }
}

std::vector<Literal> clientLiterals(KeyPlaces& places)
{
    std::vector<Literal> literals;
    for (const char* folder : {"Classes", "SDK"})
        for (const fs::path& file : fs::recursive_directory_iterator(fs::path(sourceFolder()) / folder))
            if (file.extension() == ".cpp" || file.extension() == ".h")
                scan(file, literals, places);
    return literals;
}

std::vector<Literal> clientLiterals()
{
    KeyPlaces places;
    return clientLiterals(places);
}

bool isAssetName(const Literal& literal)
{
    const fs::path name = literal.text;
    const bool known =
        isPictureName(name) || name.extension() == ".mp3" || name.extension() == ".plist" || name.extension() == ".c3b";
    return known && !literal.lead.ends_with('+') && literal.text.find_first_of(" /") == std::string::npos &&
           !std::regex_match(literal.text, kMadeAtRunTime);
}

/// A key is a literal that is the first argument of a look-up, or a branch of a choice there; or one that is given to
/// a parameter or member named *Key, in a call, an assignment or a row of a table. A literal that ends in argument
/// letters counts wherever it stands.
bool isTextKey(const Literal& literal, const KeyPlaces& places)
{
    static const std::regex kSuffixed("[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*(_[SDLF]+)+");
    if (std::regex_match(literal.text, kSuffixed))
        return true;
    const size_t call = literal.lead.rfind("TextMng::get");
    static const std::regex kFirstArgument(R"(TextMng::get(Fmt)?\((([^(),]|\([^()]*\))*[?:])?)");
    if (call != std::string::npos && std::regex_match(literal.lead.substr(call), kFirstArgument))
        return true;

    static const std::regex kKeyShaped("[A-Z][A-Za-z0-9_]*");
    if (!std::regex_match(literal.text, kKeyShaped))
        return false;
    static const std::regex kAssigned(R"(.*[a-z]\w*Key=([^=,;(){}]*\?:?)?)");
    if (std::regex_match(literal.lead, kAssigned))
        return true;
    // A choice (`bind ? "A" : "B"`) changes no count of separators.
    const std::string& lead = literal.lead;
    int position = 0;
    const size_t open = enclosing(lead, lead.size(), ',', position);
    if (open == std::string::npos)
        return false;
    const auto has = [&](const auto& table, const std::string& name) {
        const auto found = table.find(name);
        return found != table.end() && found->second.contains(position);
    };
    return lead[open] == '(' ? has(places.arguments, nameBefore(lead, open))
                             : lead[open] == '{' && has(places.rows, literal.file);
}

/// A name with a conversion in it needs at least one match.
bool isAmong(const std::string& name, const std::set<std::string>& names)
{
    if (name.find('%') == std::string::npos)
        return names.contains(name);
    const std::regex pattern(std::regex_replace(name, std::regex("%[0-9]*[lz]*[a-z]"), ".*"));
    return std::ranges::any_of(names, [&](const std::string& other) { return std::regex_match(other, pattern); });
}

} // namespace

TEST(Completeness, EveryAssetThatTheClientNamesIsPackaged)
{
    std::set<std::string> packaged;
    for (const auto folder : packagedFolders())
        if (const fs::path path = fs::path(packagedAssetsFolder()) / folder; fs::exists(path))
            for (const fs::path& file : fs::directory_iterator(path)) {
                packaged.insert(file.filename());
                // Pictures packed onto shared pages are listed there.
                std::istringstream listing(file.filename() == "atlases" ? readFile(file) : "");
                for (std::string line; std::getline(listing, line);)
                    packaged.insert(line.substr(0, line.find(' ')));
            }

    int checked = 0;
    const std::regex platformSign("\\*p");
    for (const Literal& literal : clientLiterals()) {
        if (!isAssetName(literal))
            continue;
        ++checked;
        if (!isAmong(std::regex_replace(literal.text, platformSign, "Z0"), packaged))
            ADD_FAILURE() << literal.place << ": no asset " << literal.text;
    }
    EXPECT_GT(checked, 0);
}

TEST(Completeness, EveryTextKeyThatTheClientNamesHasAnEntry)
{
    std::set<std::string> keys;
    std::istringstream table(readFile(packagedAssetsFolder() + "/text/text.csv"));
    for (std::string record; std::getline(table, record);)
        keys.insert(record.substr(0, record.find(',')));

    int checked = 0;
    KeyPlaces places;
    for (const Literal& literal : clientLiterals(places)) {
        if (!isTextKey(literal, places))
            continue;
        ++checked;
        if (!keys.contains(literal.text))
            ADD_FAILURE() << literal.place << ": no text " << literal.text;
    }
    EXPECT_GT(checked, 0);
}
