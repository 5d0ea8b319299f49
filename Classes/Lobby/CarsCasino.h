/// The rooms of the car game, and their cards.
#pragma once

#include "Lobby/RoundCasino.h"

class CarsCasino : public RoundCasino {
public:
    /// Asks for the rooms at once.
    CarsCasino();
};

class LobbyCarsCasinoItem : public RoundCasinoItem {
public:
    LobbyCarsCasinoItem(int index, const CCarsRoom* room, std::function<void()> onPress);
};
