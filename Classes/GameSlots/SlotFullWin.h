/// The full-board overlay of a slot: the title of the kind that fills the board, over its own music, until the owner
/// closes it. Every tap runs the callback.
#pragma once

#include "GameSlots/SlotShowLook.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class SlotFullWin : public velk::MyLayer {
public:
    /// Kinds run from 1; the music number of each, from 1.
    static int musicOf(int kind);

    SlotFullWin(const SlotShowLook& look, int set, int kind, std::function<void()> onTap);

    /// Stops the music, which had replaced the room's.
    void doClose();

private:
    std::function<void()> mOnTap;
};

class SHFullWin : public SlotFullWin {
public:
    SHFullWin(int kind, std::function<void()> onTap);
};

class YZMFullWin : public SlotFullWin {
public:
    YZMFullWin(int set, int kind, std::function<void()> onTap);
};
