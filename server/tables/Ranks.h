/// The rankings that the server keeps: what each orders the players by, and the prizes of its first places. The gate's
/// configuration names them for the clients by the same ids.
#pragma once

#include "Protocol/Records.h"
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
/// What the ranking shows of the account.
int64_t rankValue(const Account& account, AccountOrder order);
/// Of a place counted from 1; nothing for a place without a prize.
ItemPair rankPrize(size_t place);

} // namespace server::tables
