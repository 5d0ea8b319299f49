/// The button that picks the chip that a tap on an area bets, showing its value.
#pragma once

#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <optional>

class ActiveNumber;
class BetBook;

class ChipSwitch : public velk::MyNode {
public:
    /// Where the games' switches differ.
    struct Look {
        velk::engine2d_helper::ButtonInfo3 button{"image_game_forest_bet_bet_switch.png", 2};
        velk::engine2d_helper::LabelAtlasInfo chip{"image_num_num_3.png", '0', 10, {0, 18}};
        /// Behind the chip's value.
        std::optional<velk::engine2d_helper::SpriteInfo> ground;
    };

    explicit ChipSwitch(BetBook& book);
    ChipSwitch(BetBook& book, const Look& look);

    /// Shows the selected chip, with a bounce.
    void updateBet();

    ActiveNumber* chipNumber() const { return mChipNumber; }

private:
    BetBook& mBook;
    ActiveNumber* mChipNumber;
};
