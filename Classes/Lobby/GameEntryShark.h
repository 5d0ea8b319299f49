/// The gold-shark machine: a shark leaping from a keyboard of flashing buttons, trailing bubbles.
#pragma once

#include "Lobby/GameEntry.h"

class GameEntrySharkBtns;

class GameEntryShark : public GameEntry {
public:
    explicit GameEntryShark(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    GameEntryParts mParts;
    GameEntrySharkBtns* mButtons;
    engine::Particles* mKeyboardBubbles;
    engine::Particles* mRisingBubbles;
};
