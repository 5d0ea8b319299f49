#include "desktop/System.h"

#include "engine/Files.h"
#include "shared/android/Net.h"
#include "shared/android/SaveRecord.h"
#include "velk/DataHome.h"
#include "velk/Format.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

constexpr size_t kDeviceIdLength = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kMailScheme = "mailto:";

std::string percentEncoded(const std::string& text)
{
    constexpr std::string_view kPlainMarks = "-._~@";
    std::string encoded;
    for (const unsigned char c : text) {
        if (c < 0x80 && (std::isalnum(c) || kPlainMarks.find(c) != std::string_view::npos))
            encoded += c;
        else
            encoded += velk::format("%%%02X", c);
    }
    return encoded;
}

} // namespace

std::string defaultDataFolder()
{
    return velk::userDataFolder("gamehall");
}

std::string defaultAssetsFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

std::string loadOrCreateDeviceId(const std::string& path)
{
    std::string id = engine::files::read(path).value_or("").substr(0, kDeviceIdLength);
    if (id.size() == kDeviceIdLength && id.find_first_not_of(kHexDigits) == std::string::npos)
        return id;

    // A credential, so not from the game's own seed, which is the time of day or a number given on the command line.
    std::random_device entropy;
    id.resize(kDeviceIdLength);
    std::ranges::generate(id, [&] { return kHexDigits[entropy() % kHexDigits.size()]; });
    if (!Zorv::replacePrivateFile(path, id + "\n"))
        throw std::runtime_error("cannot write " + path);
    return id;
}

std::string mailLink(const std::string& to, const std::string& subject, const std::string& body)
{
    // The client names no recipient with a lone "@".
    return std::string(kMailScheme) + percentEncoded(to == "@" ? "" : to) + "?subject=" + percentEncoded(subject) +
           "&body=" + percentEncoded(body);
}

bool openWithSystem(const std::string& link)
{
    if (!Zorv::Web::isWebLink(link) && !link.starts_with(kMailScheme))
        return false;

    // The browser outlives the game and must not hold on to its sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string program = "xdg-open";
    std::string argument = link;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return started;
}

} // namespace desktop
