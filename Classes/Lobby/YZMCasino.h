/// The rooms of the three-board slot, and their cards.
#pragma once

#include "Lobby/SlotCasino.h"

class YZMCasino : public SlotCasino {
public:
    /// Asks for the rooms at once.
    YZMCasino();
};

class LobbyYZMCasinoItem : public SlotCasinoItem {
public:
    LobbyYZMCasinoItem(int index, const CYZMRoom* room, std::function<void()> onPress);
};
