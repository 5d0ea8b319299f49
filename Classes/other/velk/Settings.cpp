/*
 * Turns a JSON text into a Settings value and keeps one such value for the whole process. load
 * reads a file and hands its bytes to parse, where a convert overload checks and stores each known
 * member; install then moves the result into the shared instance that current returns. Neither the
 * instance nor the installed flag has a lock, so install must finish before other threads read
 * them. A new run resets both.
 */
#include "velk/Settings.h"

#include "velk/Exception.h"
#include "velk/PerRun.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace velk {
namespace {

using Json = rapidjson::Value;

bool installed = false;

// Never destroyed: worker threads may still read it while the program exits.
Settings& instance()
{
    static auto* const settings = new Settings;
    return *settings;
}

/// A new run installs its own, and has the defaults until then.
void uninstall()
{
    instance() = Settings();
    installed = false;
}

// The comma operator runs the registration and yields true, so initializing this constant is what
// hooks uninstall up.
const bool uninstalledAtNewRun = (atNewRun(uninstall), true);

bool convert(const Json& json, std::string& text)
{
    if (json.IsString())
        text.assign(json.GetString(), json.GetStringLength());
    return json.IsString();
}

/// A number, or hexadecimal text such as "0x5A17C0DE".
bool convert(const Json& json, uint32_t& number)
{
    if (json.IsUint()) {
        number = json.GetUint();
        return true;
    }
    std::string text;
    if (!convert(json, text) || !text.starts_with("0x"))
        return false;
    // The digits begin after the prefix and must run to the end of the text: "0x1F" gives 31,
    // while "0x", "0x1G" and a value wider than 32 bits are refused.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + 2, end, number, 16);
    return result.ec == std::errc() && result.ptr == end;
}

bool convert(const Json& json, std::array<uint32_t, 4>& state)
{
    // Below these a component of the generator stays zero for ever.
    constexpr uint32_t kMinimum[] = {2, 8, 16, 128};
    if (!json.IsArray() || json.Size() != state.size())
        return false;
    // Elements are written as they are checked, so a refusal can leave the array half changed;
    // parse throws then and drops it.
    for (rapidjson::SizeType i = 0; i < json.Size(); ++i) {
        if (!convert(json[i], state[i]) || state[i] < kMinimum[i])
            return false;
    }
    return true;
}

bool convert(const Json& json, decltype(Settings::sdkKeys)& texts)
{
    // Entries go into the map one by one, and all_of stops at the first value that is not text.
    return json.IsObject() && std::all_of(json.MemberBegin(), json.MemberEnd(), [&](const auto& member) {
               return convert(member.value, texts[member.name.GetString()]);
           });
}

} // namespace

std::string Settings::sdkKey(std::string_view name) const
{
    const auto found = sdkKeys.find(name);
    return found == sdkKeys.end() ? std::string() : found->second;
}

void Settings::setGateHost(const std::string& host)
{
    iosGateHost = androidGateHost = overseasGateHost = host;
    ipLocationHost.clear();
}

Settings Settings::parse(std::string_view json)
{
    rapidjson::Document document;
    document.Parse(std::string(json).c_str());
    if (document.HasParseError() || !document.IsObject())
        throw Exception("the settings are not a JSON object");

    // A missing member leaves its field alone, whereas one that is present with the wrong type,
    // null included, throws.
    const auto read = [&](const char* name, auto& field) {
        const auto member = document.FindMember(name);
        if (member != document.MemberEnd() && !convert(member->value, field))
            throw Exception(std::string("bad setting: ") + name);
    };
    Settings settings;
    read("iosGateHost", settings.iosGateHost);
    read("androidGateHost", settings.androidGateHost);
    read("overseasGateHost", settings.overseasGateHost);
    read("ipLocationHost", settings.ipLocationHost);
    read("packagedDataSeeds", settings.packagedDataSeeds);
    read("messageBodySeed", settings.messageBodySeed);
    read("storedAccountsSeed", settings.storedAccountsSeed);
    read("saveCodeText", settings.saveCodeText);
    read("saveCodeMultiplier", settings.saveCodeMultiplier);
    read("avatarSalt", settings.avatarSalt);
    read("productTitle", settings.productTitle);
    read("serviceQQ", settings.serviceQQ);
    read("serviceEmail", settings.serviceEmail);
    read("sdkKeys", settings.sdkKeys);
    return settings;
}

Settings Settings::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Exception("cannot read " + path);
    return parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

void Settings::install(Settings settings)
{
    // Assigns into the existing object, so references from current() stay valid but see their
    // contents replaced.
    instance() = std::move(settings);
    installed = true;
}

bool Settings::isInstalled()
{
    return installed;
}

const Settings& Settings::current()
{
    return instance();
}

} // namespace velk
