/// A player in a car room with betting open, and the room's pieces built in the game scene.
#pragma once

#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameCars/GCDataMng.h"
#include "support/SceneFixture.h"

class CarRoomFixture : public SceneFixture {
protected:
    static constexpr int kBettingSeconds = CarPlaying::kRoundTimes.betting;
    /// How long the result phase of a plain single stop lasts, the show and the payout.
    static constexpr int kResultSeconds = CarPlaying::kPlainResultSeconds;

    CarRoomFixture()
    {
        mHub.games().initGame();
        CCarsRoom room;
        room.chips = {100, 500, 1000};
        room.betLimit = 2'000'000;
        mHub.games().getCarsGame()->rooms = {room};
        mSelf.score = 50'000;
        mModel.init(0);
        mModel.history.clear();
        mModel.beginBet(0, kBettingSeconds);
    }

    ~CarRoomFixture() override { mModel.removeAllUsers(); }

    template <typename T>
    T* build(T* node)
    {
        return scene().addChild(node);
    }

    /// Another player in the room, in the cache.
    void addPlayer(uint32_t uid, const std::string& name, int64_t bet = 0, int64_t win = 0)
    {
        CPlayerDetailInfo& player = *mHub.players().getPlayerOrNew(uid);
        player.uid = uid;
        player.setName(name);
        player.score = 10'000;
        mModel.addUser(uid);
        RoundUser* user = mModel.findUser(uid);
        user->bet = bet;
        user->win = win;
    }

    void closeBetting() { mModel.endBet(CarPlaying::kRoundTimes.closed); }

    void showResult(CarPlaying::Result result) { mModel.runResult(result, kResultSeconds); }

    GCDataMng& mModel = *GCDataMng::Get();
};
