/// The nine-lights machine: an elephant by a board of lamps under four hopping letters.
#pragma once

#include "Lobby/GameEntry.h"
#include "Lobby/GameEntryNineName.h"

class GameEntryNine : public GameEntry {
public:
    explicit GameEntryNine(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    void startNextLetter();

    GameEntryParts mParts;
    GameEntryNineName* mLetters[GameEntryNineName::kLetters];
    int mLettersStarted = 0;
};
