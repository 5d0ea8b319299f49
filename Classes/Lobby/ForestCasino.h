/// The rooms of the forest party, and their cards.
#pragma once

#include "Lobby/RoundCasino.h"

class ForestCasino : public RoundCasino {
public:
    /// Asks for the rooms at once.
    ForestCasino();
};

class LobbyForestCasinoItem : public RoundCasinoItem {
public:
    LobbyForestCasinoItem(int index, const CForestRoom* room, std::function<void()> onPress);
};
