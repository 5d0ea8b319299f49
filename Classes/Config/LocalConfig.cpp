#include "Config/LocalConfig.h"

#include "Config/Channel.h"
#include "Config/Const.h"
#include "Config/Locz.h"
#include "Config/TextMng.h"
#include "shared/android/Alert.h"
#include "shared/android/Net.h"
#include "velk/Log.h"
#include "velk/PerRun.h"
#include "velk/Settings.h"

#include <algorithm>

namespace {

constexpr const char* kIosPort = ":2002";
constexpr const char* kAndroidPort = ":2003";
constexpr const char* kOverseasPort = ":2004";

velk::PerRun<std::string> cachedConfigPath;

/// Host and port; empty for an unknown kind.
std::string gateOf(ServerKind kind)
{
    const auto& settings = velk::Settings::current();
    switch (kind) {
    case kServerIos: return settings.iosGateHost + kIosPort;
    case kServerAndroid: return settings.androidGateHost + kAndroidPort;
    case kServerOverseas: return settings.overseasGateHost + kOverseasPort;
    case kServerAndroidOnIosPort: return settings.androidGateHost + kIosPort;
    }
    return {};
}

std::string documentAddress(const std::string& gate, std::string_view configPath, const std::string& config)
{
    return gate + std::string(configPath) + config + ".json";
}

} // namespace

std::string GetConfigStr()
{
    std::string& found = *cachedConfigPath;
    if (found.empty()) {
        const std::string& package = Locz::Get()->package;
        velk::Log::Verbose(velk::kTraceTag, "package %s:", package.c_str());
        const auto row = std::ranges::find(ChannelTable, package, &Channel::Info::packageKey);
        if (row != ChannelTable.end()) {
            Version = static_cast<int>(row - ChannelTable.begin());
            found = row->configPath;
        }
    }
    return found;
}

std::string LocalConfig::GetGateConfig()
{
    const Locz& build = *Locz::Get();
    if (Const::DebugMode || !build.image)
        Zorv::ShowAlert("测试版本", TextMng::Format("C:%d,Debug:%d,Enc:%d", 0, Const::DebugMode, build.image));

    const std::string configPath = GetConfigStr();
    const std::string gate = GetGate();
    // Without a gate the path's first folder would be taken for the host.
    if (configPath.empty() || gate.empty())
        return {};

    const std::string url = "http://" + documentAddress(gate, configPath, build.config);
    std::string document = Zorv::GetDataOfURL(url);
    velk::Log::Verbose(velk::kTraceTag, "Get Gate Config %s OK:%d", url.c_str(), static_cast<int>(document.size()));
    return document;
}

std::string LocalConfig::GetGate()
{
    return gateOf(Locz::Get()->server);
}

std::string LocalConfig::GetGateConfig(const std::string& url)
{
    return url.empty() ? GetGateConfig() : Zorv::GetDataOfURL(url);
}

std::vector<std::string> LocalConfig::GetServerConfigList()
{
    const std::string gate = gateOf(kServerIos);
    std::vector<std::string> addresses;
    for (const Channel::Info& channel : ChannelTable.subspan(Channel::kDebug + 1)) {
        std::string address = documentAddress(gate, channel.configPath, Locz::Get()->config);
        if (address.find("morvin") == std::string::npos)
            addresses.push_back(std::move(address));
    }
    for (const char* config : {"1", "2"})
        addresses.push_back(documentAddress(gate, ChannelTable[Channel::kDebug].configPath, config));
    return addresses;
}

std::string LocalConfig::GetPrefix(unsigned id)
{
    const auto entry =
        std::ranges::find(ChannelPrefixTable, id / Channel::kPlayerIdsPerChannel, &Channel::Prefix::channelNumber);
    return entry == ChannelPrefixTable.end() ? std::string() : std::string(entry->letters);
}
