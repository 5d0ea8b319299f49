/// The three-board slot's 3 x 3 board, of rooms 0 and 2: eight lines, the rows, the columns and the diagonals.
#pragma once

#include "GameSlots/SlotLines.h"
#include "GameSlots/YZMBoard.h"

class YZMBoard_0 : public YZMBoard {
public:
    YZMBoard_0(std::function<void()> onStart, std::function<void()> onTurnEnd);
};

/// The pay lines of the 3 x 3 board.
class YZMLines_0 : public YZMLines {
public:
    YZMLines_0();
};
