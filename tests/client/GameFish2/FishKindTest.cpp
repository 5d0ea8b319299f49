/*
 * Lets single fish swim straight lines in a test scene and checks their pay, movement, hit area,
 * death and the bookkeeping of hits still awaiting an answer. A fish ends its life by calling the
 * callback it was made with, which here notes its id and removes it. Since it may be gone after
 * that, tests read the id beforehand and judge the end by the noted ids. The fast exit switch and
 * the live count are static and thus shared by all fish.
 */
#include "GameFish2/FishKind.h"
#include "GameFish2/FishData.h"
#include "support/SceneFixture.h"
#include "velk/Exception.h"

namespace {

using velk::Point2;

constexpr int kFacingRight = 23;

/// A straight path from one point to another.
FishKind::Path line(Point2 from, Point2 to)
{
    return [=](float) { return velk::Bezier<2, 2>::Tangent{from, to}; };
}

class FishTest : public SceneFixture {
protected:
    /// A fish of the kind in the running scene, whose end of life is noted.
    FishKind* swim(int kind, FishKind::Path path, float duration = 1, float delay = 0)
    {
        auto* fish = new FishKind(kind, [this](FishKind* gone) {
            // The id is taken before the removal, which may drop the last reference to the fish.
            mEnded.push_back(gone->getId());
            gone->removeFromParent();
        });
        // The fish joins the scene before its run begins, and the scene then holds it.
        scene().addChild(fish);
        fish->beginRun(std::move(path), duration, delay);
        return fish;
    }

    std::vector<unsigned> mEnded;
};

} // namespace

TEST_F(FishTest, PaysItsBasePlusADrawBelowItsRange)
{
    // The pay is drawn when the fish is made, so many fish are needed to catch a bound that is
    // off. Kind 0 has no spread and pays 2 each time; kind 17 starts at 40 and stays below 100.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ((new FishKind(0, {}))->getPay(), 2u);
        const unsigned pay = (new FishKind(17, {}))->getPay();
        EXPECT_GE(pay, 40u);
        EXPECT_LT(pay, 100u);
    }
}

TEST_F(FishTest, SwimsItsPathFacingAlongItAndLeavesAtTheEnd)
{
    FishKind* fish = swim(0, line({{100, 100}}, {{300, 100}}));
    const unsigned id = fish->getId();
    wait(0.5f);
    // At 200 units a second, the tolerance of 4 allows for 0.02 seconds of frame rounding.
    EXPECT_NEAR(fish->position().x, 200, 4);
    EXPECT_NEAR(fish->position().y, 100, 0.01);
    EXPECT_TRUE(fish->isHittable());
    EXPECT_TRUE(mEnded.empty());
    wait(0.6f);
    EXPECT_EQ(mEnded, std::vector{id});
}

TEST_F(FishTest, APendingHitHoldsTheFishUntilItsAnswer)
{
    FishKind* fish = swim(3, line({{100, 100}}, {{300, 100}}), 0.5f);
    fish->incSyncRef();
    fish->incSyncRef();
    // The run of 0.5 seconds is long over, yet the two open hits keep the fish from ending. Only
    // the second release ends it, within the call itself, so the fish must not be used after that.
    wait(1);
    EXPECT_FALSE(fish->isHittable());
    EXPECT_TRUE(mEnded.empty());
    fish->decSyncRef();
    EXPECT_TRUE(mEnded.empty());
    fish->decSyncRef();
    EXPECT_EQ(mEnded.size(), 1u);
}

TEST_F(FishTest, DiesWhereItIsWithItsCallAndLeavesAfterTheDeath)
{
    FishKind* fish = swim(19, line({{100, 300}}, {{900, 300}}), 10);
    wait(1);
    const engine::Vec2 place = fish->position();
    fish->die();
    EXPECT_FALSE(fish->isHittable());
    EXPECT_THROW(fish->onHit(), velk::Exception);
    wait(0.5f);
    EXPECT_EQ(fish->position(), place);
    EXPECT_THAT(sounds(), testing::Contains("sound_fish_huangjinsha.mp3"));
    EXPECT_TRUE(mEnded.empty());
    // Together with the wait before, this makes 1.7 seconds since the death, while after 0.5 the
    // fish was still there.
    wait(1.2f);
    EXPECT_EQ(mEnded.size(), 1u);
}

TEST_F(FishTest, CanBeHitOnlyOnTheScreenAndWithinItsEllipse)
{
    const FishData::Data& row = *FishData::GetShared()->getInfo(13);
    // Swims to the right, so its length lies along x.
    FishKind* fish = swim(13, line({{600, 300}}, {{700, 300}}), 1e6f);
    EXPECT_TRUE(fish->isHit({600 + 80, 300}, 0)) << "the fish is 172 long, so 80 along its heading is inside";
    EXPECT_FALSE(fish->isHit({600, 300 + 60}, 0)) << "and 84 wide, so 60 across is outside";
    EXPECT_TRUE(fish->isHit({600, 300 + 60}, 20)) << "unless the margin reaches it";

    const struct {
        float x, y;
        bool hittable;
    } places[] = {{-row.size + 1, 300, true}, {-row.size - 1, 300, false}, {1334, 300, true},
                  {1335, 300, false},         {600, -row.size + 1, true},  {600, 751, false}};
    for (const auto& p : places) {
        FishKind* placed = swim(13, line({{p.x, p.y}}, {{p.x + 1, p.y}}), 1e6f);
        EXPECT_EQ(placed->isHit({p.x, p.y}, 0), p.hittable) << p.x << ", " << p.y;
    }
}

TEST_F(FishTest, TheKindFacingRightKeepsItsLengthAlongItsHeading)
{
    FishKind* fish = swim(kFacingRight, line({{600, 300}}, {{700, 300}}), 1e6f);
    // The sheet is 340 wide and 168 high, drawn facing right.
    EXPECT_TRUE(fish->isHit({600 + 160, 300}, 0));
    EXPECT_FALSE(fish->isHit({600, 300 + 100}, 0));
}

TEST_F(FishTest, FastExitHurriesSwimmersAndEndsFishThatHaveNotStarted)
{
    FishKind* swimmer = swim(0, line({{100, 100}}, {{800, 100}}), 7);
    FishKind* waiting = swim(0, line({{100, 200}}, {{800, 200}}), 7, 0.5f);
    const unsigned waitingId = waiting->getId();
    wait(0.1f);
    FishKind::goFast = true;
    wait(0.3f);
    // Fast exit moves the fish at seven times its pace. It swims 100 units a second, 0.1 seconds
    // normally and 0.3 fast, which counts as 2.2 seconds and puts it near x = 320.
    EXPECT_NEAR(swimmer->position().x, 100 + 700 * (0.1f + 7 * 0.3f) / 7, 12);
    EXPECT_EQ(waiting->position().x, 100) << "still waiting, it does not move";
    wait(0.3f);
    // The flag is static and would hurry the fish of later tests if it stayed set.
    FishKind::goFast = false;
    EXPECT_THAT(mEnded, testing::Contains(waitingId));
}

TEST_F(FishTest, TimeShiftStartsTheFishPartWayAlong)
{
    FishKind* fish = swim(0, line({{0, 100}}, {{1000, 100}}), 10, 5);
    // The shift drops the delay of 5 seconds as well. Half the path is 500, and 0.1 of 10 seconds
    // adds another 10.
    fish->timeShift(0.5f);
    wait(0.1f);
    EXPECT_NEAR(fish->position().x, 510, 3);
}

TEST_F(FishTest, HandsBackTheLinkedFishOfEachBombHitInTurn)
{
    FishKind& fish = *new FishKind(24, {});
    fish.addLinkedFish({4, 5});
    // An empty list still takes its turn, so the answers stay matched to the hits in the order
    // they were made. Once no list is left, an empty one is returned too.
    fish.addLinkedFish({});
    fish.addLinkedFish({9});
    EXPECT_EQ(fish.popLinkedFish(), (std::vector<unsigned>{4, 5}));
    EXPECT_EQ(fish.popLinkedFish(), std::vector<unsigned>{});
    EXPECT_EQ(fish.popLinkedFish(), std::vector<unsigned>{9});
    EXPECT_EQ(fish.popLinkedFish(), std::vector<unsigned>{});
}

TEST_F(FishTest, IdsGrowAndTheLiveCountFollowsEveryFish)
{
    // Lets fish that nothing holds go first, so that they don't drop out of the count between the
    // two readings.
    mScreen.step();
    const int before = FishKind::s_ref;
    const auto* first = new FishKind(0, {});
    const auto* second = new FishKind(1, {});
    EXPECT_EQ(second->getId(), first->getId() + 1);
    EXPECT_EQ(FishKind::s_ref, before + 2);
    const unsigned last = second->getId();
    mScreen.step();
    EXPECT_EQ(FishKind::s_ref, before) << "nobody held them, so they went with the frame";
    EXPECT_THROW(new FishKind(99, {}), velk::Exception);
    EXPECT_EQ(FishKind::s_ref, before) << "a kind outside the table is not made, nor counted";
    EXPECT_GT((new FishKind(0, {}))->getId(), last);
}
