/// The rooms of the water-margin slot, and their cards.
#pragma once

#include "Lobby/SlotCasino.h"

class ShuihuCasino : public SlotCasino {
public:
    /// Asks for the rooms at once.
    ShuihuCasino();
};

class LobbyShuihuCasinoItem : public SlotCasinoItem {
public:
    LobbyShuihuCasinoItem(int index, const CShuihuRoom* room, std::function<void()> onPress);
};
