/*
 * Reads whole files into strings and reduces texts written in two languages to one. Both language
 * functions rest on the same test of what such a text is, so reading one value and rewriting a
 * whole document agree.
 */
#include "server/gate/Documents.h"

#include <fstream>
#include <sstream>

namespace server {
namespace {

/// The key of the edition's text where the value is a text in both languages, and nothing for any other value.
const char* languageKey(const rapidjson::Value& value, Edition edition)
{
    // The count must be exactly two: an object with "en", "zh" and a third member is ordinary
    // data, whose members chooseLanguage walks one by one.
    if (!value.IsObject() || value.MemberCount() != 2)
        return nullptr;
    const auto english = value.FindMember("en");
    const auto chinese = value.FindMember("zh");
    if (english == value.MemberEnd() || chinese == value.MemberEnd() || !english->value.IsString() ||
        !chinese->value.IsString())
        return nullptr;
    return edition == Edition::Overseas ? "en" : "zh";
}

} // namespace

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string readGateDocument(const std::filesystem::path& assetsFolder, const std::string& name)
{
    return readFile(assetsFolder / "gate" / name);
}

std::optional<std::string> textIn(const rapidjson::Value& value, Edition edition)
{
    if (value.IsString())
        return value.GetString();
    if (const char* key = languageKey(value, edition))
        return value[key].GetString();
    return std::nullopt;
}

void chooseLanguage(rapidjson::Value& value, Edition edition)
{
    if (const char* key = languageKey(value, edition)) {
        rapidjson::Value text;
        // The chosen text lives inside the value that it replaces, so it is first moved out into a
        // local; the old object then goes away with that local.
        text.Swap(value[key]);
        value.Swap(text);
    } else if (value.IsArray()) {
        for (rapidjson::Value& element : value.GetArray())
            chooseLanguage(element, edition);
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject())
            chooseLanguage(member.value, edition);
    }
}

} // namespace server
