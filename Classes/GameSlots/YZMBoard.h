/// The three-board slot's boards: the 3 x 3 board of rooms 0 and 2 and the 3 x 5 board of rooms 1 and 3. What both
/// share is here; each board's file has its grid, lines and figures.
#pragma once

#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotShowLook.h"

extern const SlotShowLook kYZMShowLook;

namespace SrcYZMBoard {
// Functions, so that the boards' tables can copy them while the program starts.
const SlotButtons& buttons();
const std::array<velk::engine2d_helper::SpriteInfo, 4>& betLooks();
const SlotSounds& sounds();
const velk::engine2d_helper::LabelAtlasInfo& meter();
const std::array<engine::Vec2, 5>& meters();
const velk::engine2d_helper::AnimationInfo& border();

/// `board` is 0 for the 3 x 3 board and 1 for the 3 x 5 board.
SlotRules rulesOf(const Slot::PayRules& pays, int board);
std::shared_ptr<SlotCards> makeCards();
SlotBet* makeBet(std::function<void()> onMinus, std::function<void()> onPlus);
} // namespace SrcYZMBoard

class YZMBoard : public SlotBoard {
public:
    using SlotBoard::SlotBoard;
};
