/// The coins of one area that won: every stack sends its coins to the area, and from there a spray flies to the list
/// of players on the left, a stream for each of them and one more. It goes by itself after six seconds.
#pragma once

#include "GameRound/CoinShower.h"
#include "Part/AutoRemoveLayer.h"

class PayScore : public AutoRemoveLayer {
public:
    /// At the winning stack's foot; `stacks` are all twelve, by area.
    PayScore(engine::Vec2 at, const CoinShower::Places& stacks);

private:
    void sprayToList();

    engine::Vec2 mAbove;
    CoinShower* mCoins;
};
