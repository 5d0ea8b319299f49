// Reads the client's sources as text, so it also covers screens that no other test opens.
#include "package/Files.h"
#include "package/Folders.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <regex>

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
};

void scan(const fs::path& file, std::vector<Literal>& literals)
{
    const std::string source = readFile(file);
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
                literals.push_back({source.substr(start, i - start), file.string() + ":" + std::to_string(line), lead});
        } else if (c == ';') {
            lead.clear();
        } else if (c == '\n') {
            ++line;
        } else if (c != ' ') {
            lead += c;
        }
    }
}

std::vector<Literal> clientLiterals()
{
    std::vector<Literal> literals;
    for (const char* folder : {"Classes", "SDK"})
        for (const fs::path& file : fs::recursive_directory_iterator(fs::path(sourceFolder()) / folder))
            if (file.extension() == ".cpp" || file.extension() == ".h")
                scan(file, literals);
    return literals;
}

bool isAssetName(const Literal& literal)
{
    const fs::path name = literal.text;
    const bool known =
        isPictureName(name) || name.extension() == ".mp3" || name.extension() == ".plist" || name.extension() == ".c3b";
    return known && !literal.lead.ends_with('+') && literal.text.find_first_of(" /") == std::string::npos &&
           !std::regex_match(literal.text, kMadeAtRunTime);
}

/// A key is a literal that is the first argument of a look-up, or a branch of a choice there. A literal that ends in
/// argument letters counts wherever it stands.
bool isTextKey(const Literal& literal)
{
    static const std::regex kSuffixed("[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*(_[SDLF]+)+");
    if (std::regex_match(literal.text, kSuffixed))
        return true;
    const size_t call = literal.lead.rfind("TextMng::get");
    static const std::regex kFirstArgument(R"(TextMng::get(Fmt)?\((([^(),]|\([^()]*\))*[?:])?)");
    return call != std::string::npos && std::regex_match(literal.lead.substr(call), kFirstArgument);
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
            for (const fs::path& file : fs::directory_iterator(path))
                packaged.insert(file.filename());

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
    for (const Literal& literal : clientLiterals()) {
        if (!isTextKey(literal))
            continue;
        ++checked;
        if (!keys.contains(literal.text))
            ADD_FAILURE() << literal.place << ": no text " << literal.text;
    }
    EXPECT_GT(checked, 0);
}
