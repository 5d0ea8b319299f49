/// The three-board slot machine: lanterns and tassels swinging round a shining logo, bells and a dice board.
#pragma once

#include "Lobby/GameEntry.h"

class GameEntryYZMBaffle;
class GameEntryYZMLogo;

class GameEntryYZM : public GameEntry {
public:
    explicit GameEntryYZM(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    GameEntryParts mParts;
    GameEntryYZMLogo* mLogo;
    GameEntryYZMBaffle* mBaffle;
};
