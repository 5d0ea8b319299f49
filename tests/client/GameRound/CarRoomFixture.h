/// A player in a car room with betting open, and the room's pieces built in the game scene.
#pragma once

#include "GameCars/GCDataMng.h"
#include "client/GameRound/RoundRoomFixture.h"

class CarRoomFixture : public RoundRoomFixture<GCDataMng, &GameMng::getCarsGame> {
protected:
    static constexpr int kBettingSeconds = CarPlaying::kRoundTimes.betting;
    /// How long the result phase of a plain single stop lasts, the show and the payout.
    static constexpr int kResultSeconds = CarPlaying::kPlainResultSeconds;

    CarRoomFixture()
    {
        mModel.init(0);
        mModel.history.clear();
        mModel.beginBet(0, kBettingSeconds);
    }

    template <typename T>
    T* build(T* node)
    {
        return scene().addChild(node);
    }

    void closeBetting() { mModel.endBet(CarPlaying::kRoundTimes.closed); }

    void showResult(CarPlaying::Result result) { mModel.runResult(result, kResultSeconds); }
};
