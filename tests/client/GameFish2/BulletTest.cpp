/*
 * Fires bullets into a shown BulletLayer, moves time on with wait(), and reads back what the
 * bullets and the layer's per-seat sets then hold. The constructor enters the room and shows the
 * layer, so a test begins with a layer into which it has fired nothing. Shots go through shoot(),
 * which files the bullet under its seat. From then on the layer may remove a bullet, so a test
 * that outlives one must watch it through a weak reference.
 */
#include "GameFish2/Bullet.h"
#include "Config/DesignScreen.h"
#include "Data/PlayerCache.h"
#include "FishSeatFixture.h"
#include "GameFish2/BulletLayer.h"
#include "GameFish2/FishNet.h"

using namespace testing;
using engine::Vec2;

namespace {

class BulletTest : public FishSeatFixture {
protected:
    BulletTest()
    {
        enter();
        mLayer = show(new BulletLayer);
    }

    // A negative seat stands for the player's own one, looked up at the time of the shot. The
    // returned pointer is raw and goes stale once the layer removes the bullet.
    Bullet* shoot(Vec2 from, float angle, float speed = 1500, int seat = -1, int grade = 0)
    {
        auto* bullet = new Bullet(from, angle, grade, seat < 0 ? mRoom.getMyCanIdx() : seat, 10, speed);
        mLayer->addBullet(bullet, bullet->seat);
        return bullet;
    }

    engine::WeakRef<BulletLayer> mLayer;
};

TEST_F(BulletTest, ItStartsATwentiethOfASecondAheadOfTheCannon)
{
    // Angle 0 points up and grows clockwise. At 1500 points a second a twentieth of a second is 75
    // points. For -45 both components are 75 * 0.7071 = 53.03, which gives 400 - 53.03 = 346.97
    // and 45 + 53.03 = 98.03.
    const struct {
        float angle;
        Vec2 start, velocity;
        float rotation;
    } cases[] = {{0, {400, 120}, {0, 1500}, 0},
                 {90, {475, 45}, {1500, 0}, 90},
                 {-45, {346.97f, 98.03f}, {-1060.66f, 1060.66f}, -45}};
    for (const auto& c : cases) {
        const Bullet* bullet = shoot({400, 45}, c.angle);
        EXPECT_NEAR(bullet->position().x, c.start.x, 0.01f) << c.angle;
        EXPECT_NEAR(bullet->position().y, c.start.y, 0.01f) << c.angle;
        EXPECT_NEAR(bullet->velocity.x, c.velocity.x, 0.01f) << c.angle;
        EXPECT_NEAR(bullet->velocity.y, c.velocity.y, 0.01f) << c.angle;
        EXPECT_NEAR(bullet->rotation(), c.rotation, 0.001f) << c.angle;
        EXPECT_TRUE(bullet->alive);
        EXPECT_TRUE(bullet->mine);
    }
}

TEST_F(BulletTest, AnEdgeTurnsOnlyTheComponentThatPointsOutAndOnlyOnce)
{
    const float width = ccex::P::width();
    const float height = ccex::P::height();
    // Each start lies one point inside its edge and the angle leads straight out. Only the corner
    // case has two outward components, so only there both must turn.
    const struct {
        const char* edge;
        Vec2 start;
        float angle;
        bool turnsX, turnsY;
    } cases[] = {{"right", {width - 1, 300}, 90, true, false},
                 {"left", {1, 300}, -90, true, false},
                 {"top", {600, height - 1}, 0, false, true},
                 {"bottom", {600, 1}, 180, false, true},
                 {"corner", {width - 1, height - 1}, 45, true, true}};
    for (const auto& c : cases) {
        // One point a frame: the bullet lies past the edge for one step before it turns.
        Bullet* bullet = shoot({0, 0}, c.angle, 60);
        // Overwrites the start that the constructor had moved ahead, so the distance to the edge
        // is exactly one point.
        bullet->setPosition(c.start);
        const Vec2 velocity = bullet->velocity;
        const float rotation = bullet->rotation();
        wait(Screen::kFrameSeconds * 3);
        EXPECT_NEAR(bullet->velocity.x, c.turnsX ? -velocity.x : velocity.x, 0.001f) << c.edge;
        EXPECT_NEAR(bullet->velocity.y, c.turnsY ? -velocity.y : velocity.y, 0.001f) << c.edge;
        // The bullet is still close to the edge here. A turn that looked at the position alone and
        // not at the heading could flip it a second time in these frames.
        wait(Screen::kFrameSeconds * 3);
        EXPECT_NEAR(bullet->velocity.x, c.turnsX ? -velocity.x : velocity.x, 0.001f) << c.edge << " turned twice";
        EXPECT_NEAR(bullet->velocity.y, c.turnsY ? -velocity.y : velocity.y, 0.001f) << c.edge << " turned twice";
        if (c.turnsX && c.turnsY) {
            // Turning both components reverses the heading. The new angle may be given as 225 or
            // as -135 for a start of 45, hence the absolute difference.
            EXPECT_NEAR(std::abs(bullet->rotation() - rotation), 180, 0.01f);
        }
        EXPECT_NEAR(bullet->velocity.length(), 60, 0.001f) << "the speed stays";
    }
}

TEST_F(BulletTest, ABulletPastTheEdgeComesBackInside)
{
    Bullet* bullet = shoot({400, 45}, 30);
    // Ten seconds are 15000 points of travel, enough for many turns. A frame moves the bullet 25
    // points, so the margin of 30 covers the one step it may lie outside.
    wait(10);
    const Vec2 at = bullet->position();
    EXPECT_THAT(at.x, AllOf(Gt(-30), Lt(ccex::P::width() + 30)));
    EXPECT_THAT(at.y, AllOf(Gt(-30), Lt(ccex::P::height() + 30)));
}

TEST_F(BulletTest, AKilledBulletCountsForItsSeatForThreeSeconds)
{
    const int seat = mRoom.getMyCanIdx();
    // Held weakly because the layer removes the bullet itself; the reference turning empty is what
    // the end of the test checks.
    engine::WeakRef<Bullet> first = shoot({400, 45}, 0);
    shoot({400, 45}, 10);
    mLayer->killBullet(first.get());
    EXPECT_FALSE(first->alive);
    EXPECT_EQ(first->rotation(), 0);
    const Vec2 stop = first->position();
    EXPECT_EQ(mLayer->countOf(seat), 2u);
    EXPECT_EQ(shown<FishNet>(first.get()).size(), 1u);

    wait(1);
    EXPECT_EQ(first->position(), stop) << "a dead bullet stands still";
    EXPECT_TRUE(shown<FishNet>(first.get()).empty()) << "the net closes after 0.7 s";
    // Brings the time since the kill to 2.9 s, just short of the limit; the next wait takes it to
    // 3.1 s.
    wait(1.9f);
    EXPECT_EQ(mLayer->countOf(seat), 2u);
    wait(0.2f);
    EXPECT_FALSE(first);
    EXPECT_EQ(mLayer->countOf(seat), 1u);
    // 3 - seat is never the seat itself, as 3 is odd: seat 0 gives 3 and seat 1 gives 2.
    EXPECT_EQ(mLayer->countOf(3 - seat), 0u);
}

TEST_F(BulletTest, TheBulletsOfASeatAreWalkedInTheOrderOfFiring)
{
    std::vector<const Bullet*> fired;
    for (int shot = 0; shot < 12; ++shot)
        fired.push_back(shoot({400, 45}, float(shot)));
    const BulletLayer::BulletSet& set = mLayer->bullets.at(mRoom.getMyCanIdx());
    // Both the number and the order must match, element by element.
    EXPECT_THAT(std::vector<const Bullet*>(set.begin(), set.end()), ElementsAreArray(fired));
}

TEST_F(BulletTest, ThePictureFollowsTheShootersLevelGradeAndSeat)
{
    // Picks the first seat whose UID reads 0, so the robot below does not displace a player.
    const int robotSeat = [&] {
        for (int seat = 0; seat < FishGameDataMng::kSeatCount; ++seat)
            if (mRoom.getOtherUID(seat) == 0)
                return seat;
        return -1;
    }();
    auto robot = mHub.players().getPlayerOrNew(71);
    mRoom.getUser(robotSeat).update(robot, false);
    // The first number in the name is the level group: level 2 gives 1, level 10 gives 5, and 14
    // stays at 5. The last one is the grade plus one. Group 0 has a number between them, 0 for the
    // own bullets and 1 for those of others.
    const struct {
        int vip, grade;
        bool own;
        const char* bullet;
    } cases[] = {{0, 0, true, "image_game_fish_bullet_b0_0_1.png"},
                 {0, 0, false, "image_game_fish_bullet_b0_1_1.png"},
                 {2, 1, false, "image_game_fish_bullet_b1_2.png"},
                 {10, 2, true, "image_game_fish_bullet_b5_3.png"},
                 {14, 2, false, "image_game_fish_bullet_b5_3.png"}};
    for (const auto& c : cases) {
        const int seat = c.own ? mRoom.getMyCanIdx() : robotSeat;
        mRoom.getUser(seat).player->vipLevel = c.vip;
        Bullet* bullet = shoot({400, 45}, 0, 1500, seat, c.grade);
        EXPECT_EQ(bullet->mine, c.own);
        EXPECT_THAT(imagesIn(bullet), ElementsAre(c.bullet)) << c.vip << " " << c.grade;
    }
}

} // namespace
