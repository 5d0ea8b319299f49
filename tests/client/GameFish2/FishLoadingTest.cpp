/*
 * Runs the loading screen of the fish game until the room replaces it, and checks the music it
 * starts for each room. The room data must be set first, since the loading screen picks its tune
 * by the room. Textures load asynchronously, so a test must wait for them explicitly to get any
 * further.
 */
#include "GameFish2/FishLoading.h"
#include "Data/GameMng.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishMain.h"
#include "engine/Texture.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class FishLoadingTest : public SceneFixture {
protected:
    void enter(int room)
    {
        mHub.games().initGame();
        mHub.games().getFishGame()->rooms.resize(6);
        FishGameDataMng::NoOther = true;
        FishGameDataMng::Get()->init(room);
    }

    /// Frames until the room has taken over, or the limit.
    int framesUntilTheRoom(int limit)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (dynamic_cast<FishMain*>(scene().gameLayer()))
                return frame;
            // Finishes the pending loads, and the frame after it lets their answers arrive. If the
            // room never comes, the limit is returned and the caller's check fails.
            engine::textures::awaitAsyncLoads();
            wait(Screen::kFrameSeconds);
        }
        return limit;
    }
};

TEST_F(FishLoadingTest, EveryPictureAnswersBeforeTheRoomTakesOver)
{
    enter(0);
    auto* loading = new FishLoading;
    const engine::WeakRef<FishLoading> alive = loading;
    scene().replaceGame(loading);
    wait(Screen::kFrameSeconds);
    EXPECT_EQ(loading->loaded(), 0);
    EXPECT_LT(framesUntilTheRoom(300), 300);
    // The weak reference shows that the loading screen is really released and not just hidden.
    EXPECT_FALSE(alive);
}

TEST_F(FishLoadingTest, EachRoomHasItsTuneAndThoseBeyondTheFifthNone)
{
    const struct {
        int room;
        std::vector<std::string> tunes;
    } cases[] = {{0, {"sound_fish_bg1_1.mp3", "sound_fish_bg1_2.mp3"}},
                 {1, {"sound_fish_bg2.mp3"}},
                 {4, {"sound_fish_bg5.mp3"}},
                 {5, {}}};
    for (const auto& c : cases) {
        enter(c.room);
        scene().replaceGame(new FishLoading);
        wait(Screen::kFrameSeconds);
        const Texts playing = sounds();
        if (c.tunes.empty()) {
            EXPECT_THAT(playing, IsEmpty()) << c.room;
        } else {
            // Exactly one tune may play; for room 0 either of its two will do.
            EXPECT_THAT(playing, ElementsAre(AnyOfArray(c.tunes))) << c.room;
        }
    }
}

} // namespace
