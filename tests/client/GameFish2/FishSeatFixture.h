/// A fishing room on the screen: ten bets of which some are open, the player seated, and robots on request.
#pragma once

#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameFish2/FishGameDataMng.h"
#include "engine/Sprite.h"
#include "support/SceneFixture.h"

class FishSeatFixture : public SceneFixture {
protected:
    static constexpr int64_t kBets[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

    FishGameDataMng& enter(int unlocked = 10, size_t betCount = std::size(kBets))
    {
        mHub.games().initGame();
        CFishRoom room;
        room.bets.assign(std::begin(kBets), std::begin(kBets) + betCount);
        room.unlockedCount = unlocked;
        mHub.games().getFishGame()->rooms = {room};
        mRoom.init(0);
        return mRoom;
    }

    /// A robot on the first free seat, which the test names.
    int seatRobot(uint32_t uid, int vipLevel, int64_t score = 5000)
    {
        auto player = mHub.players().getPlayerOrNew(uid);
        player->vipLevel = vipLevel;
        player->score = score;
        player->setName("Robot");
        return mRoom.userJoin(uid);
    }

    int otherSeat() const { return mRoom.getMyCanIdx() == 0 ? 1 : 0; }

    /// The picture's file, without the folder.
    static std::string imageOf(const engine::Sprite* sprite)
    {
        if (!sprite || !sprite->frame().texture)
            return {};
        const std::string& name = sprite->frame().texture->name();
        return name.substr(name.find_last_of('/') + 1);
    }

    /// The files of the shown sprites below the node.
    static std::vector<std::string> imagesIn(engine::Node* root)
    {
        std::vector<std::string> names;
        for (const engine::Sprite* sprite : shown<engine::Sprite>(root))
            if (std::string name = imageOf(sprite); !name.empty())
                names.push_back(name);
        return names;
    }

    FishGameDataMng& mRoom = *FishGameDataMng::Get();
};
