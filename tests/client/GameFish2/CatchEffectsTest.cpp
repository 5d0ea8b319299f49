/*
 * Shows the effects that follow a catch (nets, blasts and coins) and checks how long they last,
 * what they draw and how often they are heard. Time runs in single frames: lifetime() steps until
 * the weak reference to an effect turns empty, and soundsStarted() creates effects at given
 * seconds while it counts new sounds. The effects remove themselves, so a test may use raw
 * pointers to their parts only within their lifetime.
 */
#include "FishSeatFixture.h"
#include "GameFish2/FishBlast.h"
#include "GameFish2/FishBlastRay.h"
#include "GameFish2/FishCoin.h"
#include "GameFish2/FishCoinMulti.h"
#include "GameFish2/FishNet.h"
#include "GameFish2/FishNetStar.h"

#include <set>

using namespace testing;
using engine::Vec2;

namespace {

class CatchEffectsTest : public FishSeatFixture {
protected:
    /// Seconds until the node is gone; the limit when it stays.
    float lifetime(const engine::WeakRef<engine::Node>& node, float limit)
    {
        float seconds = 0;
        for (; node && seconds < limit; seconds += Screen::kFrameSeconds)
            wait(Screen::kFrameSeconds);
        return seconds;
    }

    /// How often the sound was started, frame by frame, while `make` runs at those seconds.
    int soundsStarted(const std::string& file, const std::vector<float>& times, const std::function<void()>& make,
                      float until)
    {
        int started = 0;
        size_t next = 0;
        std::set<engine::audio::SoundId> heard;
        for (float now = 0; now < until; now += Screen::kFrameSeconds) {
            // `now` is a sum of frame steps and may land just under a time such as 0.5; the small
            // allowance keeps the effect from coming a frame late. The loop lets several times
            // fall into one frame.
            while (next < times.size() && times[next] <= now + 1e-4f) {
                make();
                ++next;
            }
            for (const engine::audio::Sounding& sound : engine::audio::sounding())
                if (sound.file == file && heard.insert(sound.id).second)
                    ++started;
            wait(Screen::kFrameSeconds);
        }
        return started;
    }
};

TEST_F(CatchEffectsTest, EachEffectRemovesItselfInTime)
{
    // The effects are made by functions so that each is created only when its turn comes. Coins
    // that start at their cannon have no way to fly; a way of 582 points adds one second, from 1.6
    // to 2.6 and from 3.0 to 4.0.
    const struct {
        const char* effect;
        std::function<engine::Node*()> make;
        float seconds;
    } cases[] = {
        {"net", [] { return new FishNet(3, 1, 1); }, 0.7f},
        {"blast", [] { return new FishBlast(2); }, 1.8f},
        {"coin at its cannon",
         [] {
             return new FishCoin(0, {300, 300}, {300, 300});
         },
         1.6f},
        {"coin",
         [] {
             return new FishCoin(1, {300, 300}, {300, 882});
         },
         2.6f},
        {"coins at their cannon",
         [] {
             return new FishCoinMulti(0, 3, {300, 300}, {300, 300});
         },
         3.0f},
        {"coins",
         [] {
             return new FishCoinMulti(0, 3, {300, 300}, {882, 300});
         },
         4.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(lifetime(show(c.make()), 10), c.seconds, 0.05f) << c.effect;
}

TEST_F(CatchEffectsTest, CoinsStandInARowAndLandOnTheCannon)
{
    auto group = show(new FishCoinMulti(1, 4, {100, 400}, {400, 45}));
    EXPECT_TRUE(shown<FishCoin>().empty()) << "a second after the catch";
    wait(1.02f);
    std::vector<float> xs;
    for (const FishCoin* coin : shown<FishCoin>())
        xs.push_back(coin->position().x);
    // The row begins at the place of the catch and goes on in steps of 66.
    EXPECT_THAT(xs, ElementsAre(100, 166, 232, 298));
    // A coin lasts 1.6 s plus its flight, so this stops shortly before it goes, when it has landed
    // but is still there to be measured.
    wait(1.54f + FishCoin::flightSeconds({100, 400}, {400, 45}));
    ASSERT_FALSE(shown<FishCoin>().empty());
    EXPECT_NEAR(shown<FishCoin>().front()->position().x, 400, 1);
    EXPECT_NEAR(shown<FishCoin>().front()->position().y, 45, 1);
}

TEST_F(CatchEffectsTest, ManyCatchesAtOnceAreHeardOnce)
{
    auto coins = [] { show(new FishCoinMulti(0, 1, {300, 300}, {300, 45})); };
    // The group at 0.5 s follows too soon and stays silent; the one at 2.1 s is heard again.
    // Running on to 3.5 s gives that last group time to sound.
    EXPECT_EQ(soundsStarted("sound_fish_coin.mp3", {0, 0.5f, 2.1f}, coins, 3.5f), 2);
}

TEST_F(CatchEffectsTest, OnlyThePlayersOwnNetsAreHeardAndAtMostOnceInTwoSeconds)
{
    auto ownNet = [] { show(new FishNet(0, 0, 1)); };
    // The nets at 0.3 and 1.0 s fall within two seconds of the first; the one at 2.2 s does not.
    EXPECT_EQ(soundsStarted("sound_fish_fishnet.mp3", {0, 0.3f, 1.0f, 2.2f}, ownNet, 3), 2);
    auto otherNet = [] { show(new FishNet(0, 0, 0)); };
    // These nets are three seconds apart, so their silence cannot come from the two-second limit.
    EXPECT_EQ(soundsStarted("sound_fish_fishnet.mp3", {0, 3}, otherNet, 4), 0);
}

TEST_F(CatchEffectsTest, TheNetAndItsStarsFollowTheShootersLevel)
{
    // Levels 6 and 11 belong to groups 3 and 5, and the last number of the net is the grade plus
    // one. The star carries the group too, except in group 0, where own and other nets share one
    // star.
    const struct {
        int vip, grade, own;
        const char* net;
        const char* star;
    } cases[] = {{0, 0, 1, "image_game_fish_net_n0_0_1.png", "fish_net_star.png"},
                 {0, 2, 0, "image_game_fish_net_n0_1_3.png", "fish_net_star.png"},
                 {6, 1, 1, "image_game_fish_net_n3_2.png", "fish_net_star3.png"},
                 {11, 2, 0, "image_game_fish_net_n5_3.png", "fish_net_star5.png"}};
    for (const auto& c : cases) {
        auto net = show(new FishNet(c.vip, c.grade, c.own));
        wait(0.1f);
        EXPECT_THAT(imagesIn(net.get()), Contains(c.net)) << c.vip;
        EXPECT_THAT(imagesIn(net.get()), Contains(c.star)) << c.vip;
        EXPECT_EQ(shown<FishNetStar>(net.get()).size(), 20u);
        net->removeFromParent();
    }
}

TEST_F(CatchEffectsTest, ABlastSendsAnEvenRingOfRaysAndRandomOnesInside)
{
    auto blast = show(new FishBlast(0));
    // The order matters below: the first 30 rays are the even ring, the other 25 the random ones.
    // The pointers are used again after 1.4 s, within the blast's 1.8 s.
    const std::vector<FishBlastRay*> rays = shown<FishBlastRay>(blast.get());
    ASSERT_EQ(rays.size(), 55u);
    EXPECT_THAT(sounds(), Contains("sound_fish_rayBlast.mp3"));
    for (size_t i = 0; i < rays.size(); ++i) {
        const engine::Node* sprite = rays[i]->children().front();
        const float distance = sprite->position().length();
        if (i < 30) {
            // Thirty rays at 12 degrees each close the full circle of 360.
            EXPECT_NEAR(sprite->rotation(), 12.0f * float(i), 0.001f);
            EXPECT_THAT(distance, AllOf(Ge(66), Le(86)));
        } else {
            EXPECT_THAT(distance, AllOf(Ge(20), Le(40)));
        }
    }
    wait(1.4f);
    for (const FishBlastRay* ray : rays)
        EXPECT_EQ(ray->children().front()->opacity(), 0) << "every ray has faded before the blast goes";
}

} // namespace
