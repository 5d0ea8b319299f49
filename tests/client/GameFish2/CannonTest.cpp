/*
 * Shows cannons, singly or through a CannonLayer, and checks their aim, pictures, bets and sounds.
 * Tests mostly change the room's seat or its player first, then call the cannon's matching update
 * method, and then read the sprites, texts or sounds that result. The room must be entered before
 * the layer is built, because the layer and the own seat are taken from it.
 */
#include "GameFish2/Cannon.h"
#include "Config/DesignScreen.h"
#include "Data/PlayerCache.h"
#include "FishSeatFixture.h"
#include "GameFish2/CannonLayer.h"
#include "GameFish2/FishUserInfo.h"
#include "GameFish2/MyCannonArrow.h"
#include "shared/android/Random.h"

using namespace testing;
using engine::Vec2;

namespace {

class CannonTest : public FishSeatFixture {
protected:
    // Builds the layer if the test has not yet done so. The cannon is dereferenced unchecked, so
    // the room must already give a valid own seat.
    Cannon& own()
    {
        CannonLayer& layer = *layerShown();
        return *layer.getCannon(mRoom.getMyCanIdx());
    }

    // Builds the layer on first use and not in a constructor, since tests pass different arguments
    // to enter(), which has to come first. Later calls return the same layer.
    CannonLayer* layerShown()
    {
        if (!mLayer)
            mLayer = show(new CannonLayer);
        return mLayer.get();
    }

    /// The barrel's picture: the cannon's sprites are drawn base, barrel, plate, flash.
    static std::string barrelOf(Cannon& cannon)
    {
        for (engine::Sprite* sprite : shown<engine::Sprite>(&cannon))
            if (imageOf(sprite).starts_with("image_game_fish_cannon_"))
                return imageOf(sprite);
        // An empty name means that no barrel is drawn, which the robot test takes as the sign of
        // an empty seat.
        return {};
    }

    engine::WeakRef<CannonLayer> mLayer;
};

TEST_F(CannonTest, AimingStaysInTheSeatsHalfOfTheSea)
{
    enter();
    const float height = ccex::P::height();
    // Seat 0 is held to -88 through 88, seat 2, at the top, to 92 through 180 or -92 through -180.
    // Straight up from seat 2 goes to the right limit, and a hundredth of a point to the left
    // flips it to -92. The last case is within the limits: 300 to the right and 116 down give 90 +
    // atan(116 / 300) = 111.14.
    const struct {
        int seat;
        Vec2 target;
        float angle;
    } cases[] = {{0, {400, 500}, 0},          {0, {1000, 45}, 88},          {0, {100, 10}, -88},
                 {0, {700, 10}, 88},          {2, {400, 0}, 180},           {2, {400, height}, 92},
                 {2, {399.99f, height}, -92}, {2, {100, height - 84}, -92}, {2, {700, height - 200}, 111.1398f}};
    for (const auto& c : cases) {
        // The cannon stands alone without a layer, so its position has to be set by hand before
        // aiming; the angle depends on it.
        auto* cannon = show(new Cannon(c.seat == mRoom.getMyCanIdx(), c.seat)).get();
        cannon->setPosition(CannonLayer::seatPosition(c.seat));
        EXPECT_NEAR(cannon->aim(c.target), c.angle, 0.001f) << c.seat << " " << c.target.x << "," << c.target.y;
        cannon->removeFromParent();
    }
}

TEST_F(CannonTest, TheCannonsStandAtTheFourSeatsWithTheArrowOverTheOwn)
{
    enter();
    CannonLayer& layer = *layerShown();
    const float width = ccex::P::width();
    // Listed by seat index: bottom left, bottom right, top left, top right. The upper pair keeps
    // 84 points from its edge, the lower one 45.
    const Vec2 seats[] = {
        {400, 45}, {width - 400, 45}, {400, ccex::P::height() - 84}, {width - 400, ccex::P::height() - 84}};
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_TRUE(layer.getCannon(seat));
        EXPECT_EQ(layer.getCannon(seat)->position(), seats[seat]);
        EXPECT_EQ(layer.getCannon(seat)->isMine(), seat == mRoom.getMyCanIdx());
    }
    // An index past the last seat gives null.
    EXPECT_FALSE(layer.getCannon(4));
    EXPECT_EQ(shown<MyCannonArrow>().size(), 1u);
    EXPECT_EQ(shown<MyCannonArrow>().front()->position().y, 164);
    wait(4.1f);
    EXPECT_TRUE(shown<MyCannonArrow>().empty());
}

TEST_F(CannonTest, EnteringShowsTheFirstBetWithOneSound)
{
    enter();
    // Called only to build the layer, which draws the cannons and plays the sound.
    own();
    EXPECT_THAT(sounds(), ElementsAre("sound_fish_cannonChange.mp3"));
    EXPECT_TRUE(showsText("10"));
    EXPECT_EQ(shown<FishUserInfo>().size(), 1u) << "empty seats show only their waiting sign";
}

TEST_F(CannonTest, TheBarrelChangesWithTheThirdOfTheBetList)
{
    enter();
    Cannon& cannon = own();
    std::vector<std::string> barrels;
    for (int index = 0; index < 10; ++index) {
        // The room's index has to change first, as updateBet() takes no argument and draws what
        // the room holds.
        mRoom.useBetIndex(index);
        cannon.updateBet();
        barrels.push_back(barrelOf(cannon));
    }
    // A third of ten bets is rounded up to four, so the groups hold four, four and two: index 3 is
    // still the first barrel, 4 the second and 8 the third.
    const std::string grades[] = {"image_game_fish_cannon_v0_0_1.png", "image_game_fish_cannon_v0_0_2.png",
                                  "image_game_fish_cannon_v0_0_3.png"};
    EXPECT_THAT(barrels, ElementsAre(grades[0], grades[0], grades[0], grades[0], grades[1], grades[1], grades[1],
                                     grades[1], grades[2], grades[2]));
    EXPECT_TRUE(showsText("10000"));
}

TEST_F(CannonTest, TheBetButtonsReachTheLockAndAnUnlockBlinksIt)
{
    // Indices 0 to 3 are open in this room and 4 is the first locked one, so four taps on plus
    // arrive at the lock.
    enter(4);
    Cannon& cannon = own();
    // Searches the whole running scene, so a lock shown at any cannon would count.
    const auto lockShown = [] {
        return std::ranges::count(imagesIn(engine::stage().runningScene()), "fish_unlock_pop_lock.png") > 0;
    };
    EXPECT_FALSE(lockShown());
    // Taps need world points, while the button offsets are relative to the cannon.
    const Vec2 plus = cannon.toWorld({102, -20});
    const Vec2 minus = cannon.toWorld({-100, -20});
    for (int step = 0; step < 4; ++step)
        tap(plus);
    EXPECT_EQ(mRoom.getSelf().betIndex, 4);
    EXPECT_TRUE(lockShown());
    tap(minus);
    EXPECT_FALSE(lockShown());
    tap(plus);
    tap(plus);
    EXPECT_EQ(mRoom.getSelf().betIndex, 0) << "past the first locked bet the steps start again";

    cannon.unlockBet();
    wait(2.1f);
    EXPECT_FALSE(lockShown()) << "hidden after its blinks";
}

TEST_F(CannonTest, ARobotsCannonFollowsItsSeat)
{
    enter();
    CannonLayer& layer = *layerShown();
    const int seat = otherSeat();
    Cannon& robot = *layer.getCannon(seat);
    EXPECT_TRUE(barrelOf(robot).empty()) << "an empty seat";

    auto player = mHub.players().getPlayerOrNew(71);
    player->vipLevel = 3;
    player->setName("Nemo");
    // The seat gets its player before updateOwner() runs, because the cannon finds its owner
    // through the room.
    mRoom.getUser(seat).update(player, false);
    robot.updateOwner();
    const std::string barrel = barrelOf(robot);
    EXPECT_THAT(barrel, StartsWith("image_game_fish_cannon_v2_"));
    EXPECT_TRUE(showsText(player->getName()));

    // Mode and target x are only held to a range, the other fields to exact starting values.
    const FishShootState& state = robot.getShootState();
    EXPECT_THAT(state.mode, AllOf(Ge(0), Le(2)));
    EXPECT_THAT(state.target.x, AllOf(Ge(-667), Lt(2001)));
    EXPECT_EQ(state.target.y, 375);
    EXPECT_FALSE(state.bursting || state.leaving || state.lockedFish);
    EXPECT_EQ(state.shotsFired + state.burstLength, 0);

    // 7 lies outside the 0 to 2 that a fresh state can have, so it survives only if updateOwner()
    // leaves the state alone.
    robot.getShootState().mode = 7;
    robot.updateOwner();
    EXPECT_EQ(robot.getShootState().mode, 7) << "the same player again changes nothing";

    player->vipLevel = 4;
    // A new level of the same player needs updateCannon(), since updateOwner() does nothing when
    // the owner has not changed.
    robot.updateCannon();
    EXPECT_EQ(barrelOf(robot), barrel) << "levels 3 and 4 share their pictures";
    robot.fire();
    EXPECT_THAT(sounds(), Not(Contains("sound_fish_v2cannon.mp3"))) << "robots fire silently";

    mRoom.getUser(seat).player.reset();
    robot.updateOwner();
    EXPECT_TRUE(barrelOf(robot).empty());
}

TEST_F(CannonTest, TheOwnShotSoundsByVipGroup)
{
    enter();
    // Level 0 has a plain name; above it the number is the level group, which ends at 5, so levels
    // 10 and 12 sound alike.
    const struct {
        int vip;
        const char* sound;
    } cases[] = {{0, "sound_fish_bullet.mp3"},
                 {2, "sound_fish_v1cannon.mp3"},
                 {4, "sound_fish_v2cannon.mp3"},
                 {10, "sound_fish_v5cannon.mp3"},
                 {12, "sound_fish_v5cannon.mp3"}};
    Cannon& cannon = own();
    for (const auto& c : cases) {
        mSelf.vipLevel = c.vip;
        cannon.updateCannon();
        // Clears what is still playing from the previous round or the update, so the list holds
        // the one shot alone.
        engine::audio::stopAll();
        cannon.fire();
        EXPECT_THAT(sounds(), ElementsAre(c.sound)) << c.vip;
    }
}

TEST_F(CannonTest, ARobotInAOneBetRoomDrawsNoBet)
{
    enter(1, 1);
    CannonLayer& layer = *layerShown();
    const int seat = otherSeat();
    mRoom.getUser(seat).update(mHub.players().getPlayerOrNew(71), false);
    Cannon& robot = *layer.getCannon(seat);
    robot.updateOwner();
    // Taken after updateOwner(), so numbers drawn while the robot sat down do not count. An
    // unchanged state shows that updateBet() drew nothing.
    const auto before = Zorv::GetRandom()->state();
    robot.updateBet();
    EXPECT_EQ(Zorv::GetRandom()->state(), before);
    EXPECT_EQ(mRoom.getUser(seat).betIndex, 0);
}

} // namespace
