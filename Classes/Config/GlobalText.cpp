#include "Config/GlobalText.h"

#include "Config/ChatFilter.h"
#include "velk/UTF8Util.h"

#include <algorithm>
#include <locale>

namespace Global {
namespace {

constexpr size_t kMinCredentialLength = 6;
constexpr size_t kMaxCredentialLength = 18;

bool isValidCredential(std::string_view text)
{
    return text.size() >= kMinCredentialLength && text.size() <= kMaxCredentialLength &&
           std::ranges::all_of(text, [](char c) { return std::isalnum(c, std::locale::classic()); });
}

} // namespace

bool IsValidUserName(std::string_view name)
{
    return isValidCredential(name);
}

bool IsValidPassword(std::string_view password)
{
    return isValidCredential(password);
}

bool IsValidNickName(std::string& name)
{
    for (char& c : name)
        c = std::tolower(c, std::locale::classic());
    std::u32string characters = velk::UTF8Util::GetShared().toUnicode(name);
    return !ChatFilter::Get()->filtered(characters);
}

bool StringContain(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> SplitString(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> unpack(std::string_view text)
{
    return SplitString(text, "\n");
}

std::vector<std::string> endedLines(std::string_view text)
{
    std::vector<std::string> lines = unpack(text);
    lines.pop_back();
    return lines;
}

std::string pack(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace Global
