/// The last 14 nine-lights results along the top of the bet panel.
#pragma once

#include "GameRound/RoundHistory.h"

class NLHistory : public RoundHistory {
public:
    /// Filled from the model's history.
    NLHistory();

    /// A result's special kind (-1 for an animal), extra and cell, as the model keeps them.
    void addItem(int special, int extra, int cell);
};
