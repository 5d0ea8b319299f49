/// A player in a forest party room, whose round the test plays on the model as the server's notifications would.
#pragma once

#include "GameForest/FPDataMng.h"
#include "GameForest/FPMain.h"
#include "client/GameRound/RoundRoomFixture.h"

class ForestRoomFixture : public RoundRoomFixture<FPDataMng, &GameMng::getForestGame> {
protected:
    static constexpr uint32_t kSeed = 7;
    static constexpr unsigned kPayType = 0;
    /// The stage's lamps, then the pays' blink on the panel.
    static constexpr float kPaysShown = 2.2f;

    explicit ForestRoomFixture(float designWidth = kMinDesignWidth) : RoundRoomFixture(designWidth)
    {
        mModel.init(0);
        mModel.histories.clear();
        closeGuides({GuidSetting::WhereOpenBet, GuidSetting::WhereCloseBet});
    }

    void openRound(int seconds = FPPlaying::kRoundTimes.betting)
    {
        mModel.stateToBeginBet(seconds);
        mModel.beginGame(kSeed, kPayType);
    }

    /// The room's screen, entered as betting opens, once the lamps and the pays have shown.
    FPMain* enter()
    {
        openRound();
        auto* main = new FPMain;
        scene().replaceGame(main, engine::Projection::Perspective);
        wait(kPaysShown);
        return main;
    }

    /// The player, alone in the room, has bet on every area, and the server has confirmed it.
    FPMain* betOnEveryArea()
    {
        mModel.removeAllUsers();
        addPlayer(kSelfUid, "Self");
        FPMain* main = enter();
        mModel.myBets.fill(kBetOnEachArea);
        mModel.stateToWait(FPPlaying::kRoundTimes.closed);
        wait(1.1f);
        mModel.confirmBets();
        return main;
    }

    /// The result word of a kind on a lamp and a ring position of the round.
    void showResult(int kind, int lamp, int position)
    {
        mModel.stateToResult(FPPlaying::kResultSeconds);
        mModel.endGame(FPPlaying::makeResultWord(kind, lamp, position));
    }
};
