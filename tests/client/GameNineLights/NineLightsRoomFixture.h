/// A player in a nine-lights room with betting open, and the room's pieces built in the game scene.
#pragma once

#include "GameNineLights/NLDataMng.h"
#include "client/GameRound/RoundRoomFixture.h"

class NineLightsRoomFixture : public RoundRoomFixture<NLDataMng, &GameMng::getNineLightsGame> {
protected:
    NineLightsRoomFixture()
    {
        mModel.init(0);
        mModel.histories.clear();
        closeGuides({GuidSetting::WhereOpenBet, GuidSetting::WhereCloseBet});
    }

    /// The player, alone in the room, has bet on every area of a round with pay type 0, and the server has confirmed
    /// it.
    template <class Main>
    void betOnEveryArea()
    {
        mModel.removeAllUsers();
        addPlayer(kSelfUid, "Self");
        mModel.beginBet(0, NLPlaying::kRoundTimes.betting);
        scene().replaceGame(new Main, engine::Projection::Perspective);
        wait(0.2f);
        mModel.myBets.fill(kBetOnEachArea);
        mModel.endBet(NLPlaying::kRoundTimes.closed);
        wait(1.1f);
        mModel.confirmBets();
    }
};
