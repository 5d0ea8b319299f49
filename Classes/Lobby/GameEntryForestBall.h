/// The forest party's machine: a lion on a glowing ball stage that showers coins.
#pragma once

#include "Lobby/GameEntry.h"

class CoinFlyBezierDrop;

class GameEntryForestBall : public GameEntry {
public:
    explicit GameEntryForestBall(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    GameEntryParts mParts;
    CoinFlyBezierDrop* mCoins;
};
