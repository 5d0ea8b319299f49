/// The rooms of the nine lights, and their cards.
#pragma once

#include "Lobby/RoundCasino.h"

class NineLightsCasino : public RoundCasino {
public:
    /// Asks for the rooms at once.
    NineLightsCasino();
};

class LobbyNineLightsCasinoItem : public RoundCasinoItem {
public:
    LobbyNineLightsCasinoItem(int index, const CNineLightsRoom* room, std::function<void()> onPress);
};
