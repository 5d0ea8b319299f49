/// Helpers that many screens share. Those that need no player data are in the two headers included here.
#pragma once

#include "Config/GlobalText.h"
#include "Config/GlobalTime.h"
#include "Data/CItemPair.h"

#include <functional>

namespace Global {

// The connection and the game as a whole.

/// Blocks while it connects, unless it is connected already, and alerts on failure. `done` runs before it returns.
void TryConnectToServer(const std::function<void(bool)>& done);
/// Offers a restart, once for each lost connection. There is no reconnecting.
void Offline();
/// Drops the connection, the player's data and every screen, and shows the welcome scene, which gets the flag.
void RestartGame(bool flag);
/// Does nothing, and never calls back: the login screens talk to their SDKs themselves.
void LoginPlatform(std::function<void(std::string)>);
/// Restarts the game once the channel's SDK has logged out.
void LogoutPlatform();
/// Leaves the room, and with `alsoLeaveGame` the game too, and shows the lobby.
void leaveGame(bool alsoLeaveGame);
/// Opens the app's rating page.
void beginRateCheck();
/// Claims the reward if the player has been to the rating page since the last call.
void endRateCheck();
/// Fetches where the player's prizes are sent, unless the data hub knows.
void TryGetPersonalData();

// Items and levels.

/// An item's name and its count times the multiplier: "Ticket:6".
std::string GetDescript(CItemPair pair, int multiplier = 1);
/// One such line for each pair.
std::string GetDescript(const std::vector<CItemPair>& pairs, int multiplier = 1);
/// The lines of what that item contains.
std::string GetDescriptByPid(int propId);

/// How far `exp` has come towards the next level, from 0 to 1; 0 when it is past it.
float getExpPercent(int level, uint64_t exp);

// Whether a button gets its red mark.

/// Today's sign-in can still be taken.
bool hasNewActivity();
/// A mail is unread or still has its attachment.
bool hasNewMail();
/// The profile has something new: an avatar, a level gift, an item or an achievement.
bool hasAvatarMark();

} // namespace Global
