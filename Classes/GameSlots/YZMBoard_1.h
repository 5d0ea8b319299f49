/// The three-board slot's 3 x 5 board, of rooms 1 and 3: nine lines that pay from either end.
#pragma once

#include "GameSlots/SlotLines.h"
#include "GameSlots/YZMBoard.h"

class YZMBoard_1 : public YZMBoard {
public:
    YZMBoard_1(std::function<void()> onStart, std::function<void()> onTurnEnd);
};

/// The pay lines of the 3 x 5 board.
class YZMLines_1 : public YZMLines {
public:
    YZMLines_1();
};
