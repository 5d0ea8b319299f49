/// The gold shark's strip of the species that the last runs stopped on, oldest on the left. A round in which a shark
/// lit adds two: the shark, then the animal.
#pragma once

#include "GameRound/RoundHistory.h"

/// One species' icon.
class GSHistroyNode : public velk::MyNode {
public:
    /// Throws for a species off the ring's table.
    explicit GSHistroyNode(int species);
};

class GSHistory : public RoundHistory {
public:
    static constexpr int kPanelCapacity = 16;

    /// Starts with the newest species of the model's list that fit.
    explicit GSHistory(int capacity);

    /// A species off the table adds nothing, and is logged.
    void addItem(int species);
};
