#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velk {

/// What differs from one deployment to the next: hosts, scrambler seeds, salts and keys (assets/settings.json).
/// The host installs them once, before it starts any thread; until then the defaults below hold.
struct Settings {
    std::string iosGateHost = "127.0.0.1";
    std::string androidGateHost = "127.0.0.1";
    std::string overseasGateHost = "127.0.0.1";
    /// The IP-location service, with its port. Its access key is the SDK key "ipLocation". When it is empty, the
    /// gate of the build's edition answers, in the edition's language.
    std::string ipLocationHost;

    /// The generator state that scrambles packaged images, avatars and the word list.
    std::array<uint32_t, 4> packagedDataSeeds = {0x3C6EF372, 0xA54FF53A, 0x510E527F, 0x9B05688C};
    uint32_t messageBodySeed = 0x5A17C0DE;
    uint32_t storedAccountsSeed = 0x1F83D9AB;

    /// The code that scrambles save records is derived from these two.
    std::string saveCodeText = "hallsave";
    uint32_t saveCodeMultiplier = 0x5BE0CD19;

    /// Shared with the avatar server, which checks the signature of an upload.
    std::string avatarSalt;

    std::string productTitle;
    std::string serviceQQ;
    std::string serviceEmail;

    std::map<std::string, std::string, std::less<>> sdkKeys;

    /// Empty when that key is not set.
    std::string sdkKey(std::string_view name) const;

    /// Points all three gates at one host, which then answers the IP location too, in each gate's language.
    void setGateHost(const std::string& host);

    /// Members that are left out keep their defaults. Throws Exception, naming the member, for a bad value.
    static Settings parse(std::string_view json);
    /// Throws Exception when the file cannot be read or parsed.
    static Settings load(const std::string& path);

    static void install(Settings settings);
    static bool isInstalled();
    static const Settings& current();
};

} // namespace velk
