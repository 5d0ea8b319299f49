/// Praying at a joss: incense burns there for a while, during which nobody may pray there again, the owner's joss gains
/// points, and whoever prayed may win a little score.
#pragma once

#include "Protocol/LobbyMessages.h"

namespace server {

class Hall;

inline constexpr int64_t kBurnSeconds = 600;
inline constexpr uint32_t kJossPointsPerPrayer = 10;
/// A player wins score from so many prayers a day; later ones only light the incense.
inline constexpr int64_t kWinningPrayersPerDay = 3;

/// A player's prayer, or a robot's, at the joss of `owner`. The owner hears of it, and a player who prayed is paid.
res_pray_joss pray(Hall& hall, const PlayerSimpleInfo& visitor, uint32_t owner);

/// The joss's points and how long its incense still burns.
void describeJoss(Hall& hall, PlayerDetailInfo& detail);

/// Who prayed at the joss, newest first, in the parts that frames can carry.
std::vector<res_get_prayers> prayersAt(Hall& hall, uint32_t owner);

} // namespace server
