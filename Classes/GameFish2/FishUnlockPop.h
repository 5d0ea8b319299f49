/// The list of a fishing room's bets that open with the player's level: a card for each, greyed and padlocked while
/// the level is not yet reached.
#pragma once

#include "Menu/MenuFramed.h"

#include <cstdint>

struct CFishRoom;

class FishUnlockPop : public MenuMidBase {
public:
    /// The bets of the room being played.
    FishUnlockPop();
    explicit FishUnlockPop(const CFishRoom& room);

    engine::Node* cards() const { return container; }

private:
    engine::Node* container = nullptr;
};

/// One bet: its cannon, the level that unlocks it and its reward.
class FishUnlockPopNode : public velk::MyNode {
public:
    FishUnlockPopNode(int unlockLevel, int64_t bet, int64_t reward);

    bool isLocked() const { return locked; }

private:
    bool locked;
};
