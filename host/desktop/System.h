/// What the host takes from the desktop around it: folders, an identity, and the user's browser and mail program.
#pragma once

#include <string>

namespace desktop {

/// "gamehall" in the user's XDG data folder.
std::string defaultDataFolder();

/// "assets" beside the running program.
std::string defaultAssetsFolder();

/// The id kept in that file, or a new random one that is stored there first. Throws when it cannot be stored.
std::string loadOrCreateDeviceId(const std::string& path);

std::string mailLink(const std::string& to, const std::string& subject, const std::string& body);

/// Hands an http, https or mailto link to xdg-open, as one argument and with no shell in between.
bool openWithSystem(const std::string& link);

} // namespace desktop
