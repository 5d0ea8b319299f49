/// A player in a forest party room, whose round the test plays on the model as the server's notifications would.
#pragma once

#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameForest/FPDataMng.h"
#include "GameForest/FPMain.h"
#include "Part/GuidSetting.h"
#include "support/SceneFixture.h"

class ForestRoomFixture : public SceneFixture {
protected:
    static constexpr int64_t kBetOnEachArea = 100;
    static constexpr uint32_t kSeed = 7;
    static constexpr unsigned kPayType = 0;
    /// The stage's lamps, then the pays' blink on the panel.
    static constexpr float kPaysShown = 2.2f;

    explicit ForestRoomFixture(float designWidth = kMinDesignWidth) : SceneFixture(designWidth)
    {
        mHub.games().initGame();
        CForestRoom room;
        room.chips = {100, 500, 1000};
        room.betLimit = 2'000'000;
        room.maxScore = CRoomBase::kNoMaxScore;
        mHub.games().getForestGame()->rooms = {room};
        mSelf.score = 50'000;
        mModel.init(0);
        mModel.histories.clear();
        for (auto where : {GuidSetting::WhereOpenBet, GuidSetting::WhereCloseBet})
            GuidSetting::Get()->close(where);
    }

    ~ForestRoomFixture() override { mModel.removeAllUsers(); }

    /// Another player in the room, in the cache.
    void addPlayer(uint32_t uid, const std::string& name)
    {
        CPlayerDetailInfo& player = *mHub.players().getPlayerOrNew(uid);
        player.uid = uid;
        player.setName(name);
        player.score = 10'000;
        mModel.addUser(uid);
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

    FPDataMng& mModel = *FPDataMng::Get();
};
