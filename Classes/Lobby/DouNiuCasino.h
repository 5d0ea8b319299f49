/// The rooms of the cow game, and their cards.
#pragma once

#include "Lobby/RoundCasino.h"

class DouNiuCasino : public RoundCasino {
public:
    /// Asks for the rooms at once.
    DouNiuCasino();
};

class LobbyDouNiuCasinoItem : public RoundCasinoItem {
public:
    LobbyDouNiuCasinoItem(int index, const CDouNiuRoom* room, std::function<void()> onPress);
};
