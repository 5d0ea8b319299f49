/// Helpers that many screens share. Those that need no player data are in the two headers included here.
#pragma once

#include "Config/GlobalText.h"
#include "Config/GlobalTime.h"
#include "Data/CItemPair.h"

namespace Global {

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
