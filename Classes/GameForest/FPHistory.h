/// The forest party's last results, oldest first: along the top of the bet panel, or up the side of the stage.
#pragma once

#include "GameRound/RoundHistory.h"

#include <cstdint>

class FPHistory : public RoundHistory {
public:
    /// Filled from the model's history, as many of the newest as `capacity` allows.
    FPHistory(bool horizontal, int capacity);

    /// A history code, as the model keeps them.
    void addItem(uint8_t code);
};
