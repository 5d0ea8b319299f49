/*
 * Builds all frames, line pictures and tags once from the look, then only switches the lines'
 * visibility; a line's index in the look is its index in showLine.
 */
#include "GameSlots/SlotLines.h"

#include "GameSlots/SHBoard.h"
#include "velk_engine2dx/Kit.h"

SlotLines::SlotLines(const SlotLinesLook& look)
{
    for (const SpriteInfo& frame : look.frames)
        addChild(LoadSprite(frame));
    for (const SlotLineLook& line : look.lines) {
        Sprite* picture = addChild(LoadSprite(line.line));
        picture->setRotation(line.rotation);
        const SpriteInfo tag{look.tagSheet, line.firstTag, Anchor::kMiddle, line.tag};
        Sprite* first = addChild(LoadSprite(tag), look.tagZ);
        Sprite* second = addChild(LoadSprite(tag), look.tagZ);
        // Both tags are cut alike, so the second is made at the first one's place and then moved.
        second->setPosition(line.secondTag);
        mLines.push_back({picture, first, second});
    }
    setAllLines(false);
}

void SlotLines::showLine(int line)
{
    // An index outside the look, such as -1, is ignored.
    if (line >= 0 && line < lineCount())
        for (Sprite* part : mLines[size_t(line)])
            part->setVisible(true);
}

void SlotLines::setAllLines(bool shown)
{
    for (const auto& line : mLines)
        for (Sprite* part : line)
            part->setVisible(shown);
}

SHLines::SHLines() : SlotLines(kSHBoardLook.lines) {}
