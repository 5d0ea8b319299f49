/*
 * Registers the slot games' win and bonus shows as samples. A row's lambda builds a fresh show
 * when called, and onBoard then gives it the scale and position of the board's canvas.
 */
#include "GameSlots/SHBoard.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBonusFlag.h"
#include "GameSlots/SlotFullWin.h"
#include "GameSlots/YZMBoard.h"
#include "samples/Samples.h"

namespace {

// The big win rows pass multiples of this bet: 170 times is 61,200 and 20 times is 7,200.
constexpr uint64_t kBet = 360;

/// The shows stand on the board's canvas, where the room puts it.
engine::Node* onBoard(engine::Node* show)
{
    show->setScale(SlotBoard::kScale);
    show->setPosition(SlotBoard::kPosition);
    return show;
}

const samples::Area kSlots{
    {"SHBigWin", [] { return onBoard(new SHBigWin(kBet, kBet * 170, {})); }},
    {"SHBigWin.big", [] { return onBoard(new SHBigWin(kBet, kBet * 20, {})); }},
    {"SHFullWin", [] { return onBoard(new SHFullWin(5, {})); }},
    {"SHBonusDragon", [] { return onBoard(new SHBonusDragon({})); }},
    {"YZMBonusDragon", [] { return onBoard(new YZMBonusDragon({})); }},
    {"YZMBigWin", [] { return onBoard(new YZMBigWin(kBet, kBet * 70, {})); }},
    {"YZMFullWin", [] { return onBoard(new YZMFullWin(0, 1, {})); }},
    {"YZMFullWin.wide", [] { return onBoard(new YZMFullWin(1, 11, {})); }},
};

} // namespace
