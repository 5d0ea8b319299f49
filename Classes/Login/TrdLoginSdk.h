/// What each store channel's SDK needs before the login and after it.
#pragma once

#include <functional>
#include <string>

namespace TrdLogin {

/// Sets the channel's SDK up and keeps its notices of a logout, which restart the game. `startLogin` runs where the
/// channel lets the login start by itself: at once, or once its SDK is ready. It may outlive the login screen.
void initChannelSdk(std::function<void()> startLogin);

} // namespace TrdLogin

/// Tells the channel's SDK who has signed in.
void LogUserData(unsigned userId, const std::string& nickname);
