/// What players are given, and the items that there are to give.
#pragma once

#include "Protocol/ChatMessages.h"
#include "server/Basics.h"

namespace server::tables {

inline constexpr int64_t kStartingScore = 100'000;

/// Element k is VIP level k.
const std::vector<VIPClientInfo>& vipLevels();
const std::vector<SignInClientInfo>& signInDays();
const std::vector<CrateClientInfo>& crates();
const std::vector<LevelUpClientInfo>& levelGifts();
const std::vector<RedPkgConfigInfo>& redEnvelopes();

/// Those that clients do not have built in.
std::vector<ItemInfo> items(Edition edition);

} // namespace server::tables
