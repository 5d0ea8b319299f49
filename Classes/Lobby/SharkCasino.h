/// The rooms of the gold shark, and their cards.
#pragma once

#include "Lobby/RoundCasino.h"

class SharkCasino : public RoundCasino {
public:
    /// Asks for the rooms at once.
    SharkCasino();
};

class LobbySharkCasinoItem : public RoundCasinoItem {
public:
    LobbySharkCasinoItem(int index, const CSharkRoom* room, std::function<void()> onPress);
};
