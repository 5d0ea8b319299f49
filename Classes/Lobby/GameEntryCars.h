/// The car game's machine: a racing rabbit on a screen under a blinking traffic light.
#pragma once

#include "Lobby/GameEntry.h"

class GameEntryCars : public GameEntry {
public:
    explicit GameEntryCars(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    GameEntryParts mParts;
};
