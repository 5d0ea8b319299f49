/// The button that picks the chip that a tap on an area bets, showing its value.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ActiveNumber;
class BetBook;

class ChipSwitch : public velk::MyNode {
public:
    explicit ChipSwitch(BetBook& book);

    /// Shows the selected chip, with a bounce.
    void updateBet();

    ActiveNumber* chipNumber() const { return mChipNumber; }

private:
    BetBook& mBook;
    ActiveNumber* mChipNumber;
};
