/// The water-margin slot's board: five reels of three, nine pay lines, and its special spin in the last room.
#pragma once

#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotShowLook.h"

extern const SlotLook kSHBoardLook;
extern const SlotShowLook kSHShowLook;

class SHBoard : public SlotBoard {
public:
    SHBoard(std::function<void()> onStart, std::function<void()> onTurnEnd, bool lastJP);
};
