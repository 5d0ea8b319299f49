/// The car game's last 14 results along the top of the bet panel.
#pragma once

#include "GameRound/RoundHistory.h"

class GCHistory : public RoundHistory {
public:
    /// Filled from the model's history.
    GCHistory();

    /// A result's kind, value and first position, as the model keeps them.
    void addItem(int kind, int value, int position);
};
