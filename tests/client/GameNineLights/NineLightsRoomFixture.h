/// A player in a nine-lights room with betting open, and the room's pieces built in the game scene.
#pragma once

#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameNineLights/NLDataMng.h"
#include "Part/GuidSetting.h"
#include "support/SceneFixture.h"

class NineLightsRoomFixture : public SceneFixture {
protected:
    static constexpr int64_t kBetOnEachArea = 100;

    NineLightsRoomFixture()
    {
        mHub.games().initGame();
        CNineLightsRoom room;
        room.chips = {100, 500, 1000};
        room.betLimit = 2'000'000;
        mHub.games().getNineLightsGame()->rooms = {room};
        mSelf.score = 50'000;
        mModel.init(0);
        mModel.histories.clear();
        for (auto where : {GuidSetting::WhereOpenBet, GuidSetting::WhereCloseBet})
            GuidSetting::Get()->close(where);
    }

    ~NineLightsRoomFixture() override { mModel.removeAllUsers(); }

    /// Another player in the room, in the cache.
    void addPlayer(uint32_t uid, const std::string& name)
    {
        CPlayerDetailInfo& player = *mHub.players().getPlayerOrNew(uid);
        player.uid = uid;
        player.setName(name);
        player.score = 10'000;
        mModel.addUser(uid);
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

    NLDataMng& mModel = *NLDataMng::Get();
};
