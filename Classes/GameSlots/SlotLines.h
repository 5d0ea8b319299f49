/// The pay lines drawn over a slot's reels, each with its number at both ends. All are hidden until asked for.
#pragma once

#include "GameSlots/SlotLook.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class SlotLines : public velk::MyNode {
public:
    explicit SlotLines(const SlotLinesLook& look);

    void showLine(int line);
    void setAllLines(bool shown);
    int lineCount() const { return int(mLines.size()); }

private:
    /// The line's picture and its two tags.
    std::vector<std::array<engine::Sprite*, 3>> mLines;
};

class SHLines : public SlotLines {
public:
    SHLines();
};

/// The base of the three-board slot's two overlays, which its boards' files define.
class YZMLines : public SlotLines {
public:
    using SlotLines::SlotLines;
};
