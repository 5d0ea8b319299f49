/// The water-margin slot machine: a hero over a spinning reel, a shining logo and swinging tassels.
#pragma once

#include "Lobby/GameEntry.h"

class GameEntryShuihuLogo;
class GameEntryShuihuSpin;

class GameEntryShuihu : public GameEntry {
public:
    explicit GameEntryShuihu(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    GameEntryParts mParts;
    GameEntryShuihuLogo* mLogo;
    GameEntryShuihuSpin* mReel;
};
