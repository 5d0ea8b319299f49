/// Giving things to a player, with the levels that follow and the notifications that the client needs.
#pragma once

#include "server/hall/Player.h"

namespace server {

void grant(Player& player, ItemPair item);
void grant(Player& player, std::span<const ItemPair> items);

/// The experience for playing.
void grantExpForStake(Player& player, int64_t stake);

/// The bag's count of an item that is not built in.
constexpr Counter bagCounter(uint16_t itemId)
{
    return {"bag", itemId};
}

/// What the player keeps in the bank, apart from the score held.
inline constexpr Counter kBankBalance{"bank"};

/// The days left on the month card, today included.
int64_t monthCardDaysLeft(const Player& player);

/// Whether the game is locked and the player has not spent a key on it.
bool needsKey(const Player& player, GameKind game);
/// False when the game needs no key or the player has none.
bool unlockWithKey(Player& player, GameKind game);

/// Days since 1970, in UTC.
int64_t today();

} // namespace server
