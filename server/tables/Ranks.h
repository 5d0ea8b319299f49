/// The rankings that the server keeps and what each orders the players by. The gate's configuration names them for the
/// clients by the same ids. No season ends here, so no place carries a prize.
#pragma once

#include "server/storage/Storage.h"

namespace server::tables {

struct RankKind {
    uint8_t id = 0;
    AccountOrder order = AccountOrder::Score;
};

/// Places counted from 1 past the last are not ranked.
inline constexpr size_t kRankedPlaces = 50;
/// Rows in one reply: a part stays far below the largest frame.
inline constexpr size_t kRankRowsPerPart = 20;

/// Null for an id that no ranking has.
const RankKind* rankKind(uint8_t id);
/// What the ranking shows of the account, VIP experience in the currency of the one who looks.
int64_t rankValue(const Account& account, AccountOrder order, Edition currency);

} // namespace server::tables
