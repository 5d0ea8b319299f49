/*
 * Checks the paths fish swim and the timing of a formation. The path tests let a generator hand
 * its fish to a callback, which parents them under one holder node, then move the first fish along
 * its path with testPos and measure its position against a screen of 1334 by 750. The formation
 * test runs on the scene's clock instead, so its waits add up and their order matters.
 */
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishGenerater.h"
#include "GameFish2/FishLayer.h"
#include "GameFish2/GroupFish.h"
#include "shared/android/Random.h"
#include "support/SceneFixture.h"

#include <set>

namespace {

constexpr float kWidth = 1334;
constexpr float kHeight = 750;
/// Finer than the shortest stretch of a path on the screen.
constexpr float kPathStep = 0.01f;

/// Which side of the screen a point lies beyond; -1 for a point on the screen.
int sideOf(engine::Vec2 p)
{
    // The sides are tried in turn, so a point beyond a corner counts as left or right: {-5, -5}
    // gives 0. A point exactly on an edge is still on the screen.
    if (p.x < 0)
        return 0;
    if (p.x > kWidth)
        return 1;
    if (p.y < 0)
        return 2;
    if (p.y > kHeight)
        return 3;
    return -1;
}

/// How far beyond the screen a point lies.
float beyond(engine::Vec2 p)
{
    // The largest of the four overshoots wins: {1434, 300} gives 100. On the screen all four are
    // zero or less, so {100, 300} gives -100, the distance to the nearest edge.
    return std::max({-p.x, p.x - kWidth, -p.y, p.y - kHeight});
}

class FishPathsTest : public SceneFixture {
protected:
    /// One group of the kind, its fish kept alive under `mHolder`.
    std::vector<FishKind*> group(int kind)
    {
        // The generator goes when this returns, so the list holds just what genNormal made during
        // the call; the holder keeps those fish in the scene.
        std::vector<FishKind*> made;
        FishGenerater generator(
            [&](FishKind* fish) {
                made.push_back(fish);
                mHolder->addChild(fish);
            },
            [](FishKind* fish) { fish->removeFromParent(); });
        generator.genNormal(kind, 0);
        return made;
    }

    engine::Node* mHolder = scene().addChild(new engine::Node);
};

} // namespace

TEST_F(FishPathsTest, EveryGroupEntersAndLeavesBeyondTheEdges)
{
    // Curved and five-point paths always come onto the screen, some of them across a corner only, for a twentieth of
    // the way; a bent one may only clip a corner.
    const std::set<int> crossing = {3, 4, 9, 13, 16, 18};
    for (const int kind : {0, 3, 4, 9, 13, 16, 18, 23, 26}) {
        const float size = FishData::GetShared()->getInfo(kind)->size;
        for (int i = 0; i < 60; ++i) {
            const std::vector<FishKind*> fish = group(kind);
            ASSERT_FALSE(fish.empty());
            EXPECT_LE(fish.size(), 6u);
            FishKind* first = fish.front();
            const engine::Vec2 start = first->position();
            // The start must be read before this, as testPos moves the fish itself, here to the
            // end of its path.
            first->testPos(1);
            const engine::Vec2 end = first->position();
            EXPECT_NEAR(beyond(start), 4 * size, 0.5f) << kind;
            EXPECT_NEAR(beyond(end), 4 * size, 0.5f) << kind;
            // A kind outside the set counts as seen from the start, so the search is skipped and
            // the check below passes for it.
            bool seen = !crossing.contains(kind);
            for (float t = kPathStep; t < 1 && !seen; t += kPathStep) {
                first->testPos(t);
                seen = sideOf(first->position()) < 0;
            }
            EXPECT_TRUE(seen) << "kind " << kind << " from " << start << " to " << end;
            for (FishKind* one : fish)
                EXPECT_EQ(one->getKind(), kind);
            mHolder->removeAllChildren();
        }
    }
}

TEST_F(FishPathsTest, AKindMissingFromTheTableSendsNothing)
{
    EXPECT_TRUE(group(-1).empty());
    EXPECT_TRUE(group(28).empty());
}

TEST_F(FishPathsTest, GroupsFollowTheirKindsSize)
{
    // One of the 200 groups has to reach six for the last check to hold; a single draw may give as
    // few as three.
    int largest = 0;
    for (int i = 0; i < 200; ++i) {
        const auto fish = group(0);
        EXPECT_GE(fish.size(), 3u);
        largest = std::max(largest, int(fish.size()));
        EXPECT_EQ(group(19).size(), 1u);
        mHolder->removeAllChildren();
    }
    EXPECT_EQ(largest, 6) << "three and up to three more, capped at six";
}

TEST(GroupFishKind, TakesTheRowsKindOrAnEntryOfTheWaveOrKeepsThePrevious)
{
    const std::vector<int> kinds = {19, 21};
    // A negative row picks entry -row - 1 of the list: -1 gives 19 and -2 gives 21. With two
    // entries, -3 points past the end and keeps the previous 7, as does row 27 with its 4.
    const struct {
        int row, previous, kind;
    } cases[] = {{13, 0, 13}, {0, 5, 0}, {26, 0, 26}, {-1, 0, 19}, {-2, 0, 21}, {-3, 7, 7}, {27, 4, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(GroupFishKind(c.row, kinds, c.previous), c.kind) << c.row;
}

TEST_F(FishPathsTest, AFormationSendsItsRowsAtItsPaceAndCallsItsDoneAfterTheLastCrossing)
{
    FishGameDataMng::Get()->init(1);
    auto* layer = scene().addChild(new FishLayer(false));
    // The third number is a delay in steps of half a second after the row before: the fish come at
    // 0, 0.5, 0.5 and 1.5 seconds. The last row's -1 takes kind 5 from the list.
    const std::array<FishGroupInfo, 4> rows{{{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {-1, 1, 2}}};
    const std::array<FishLine, 2> lines{{{{{1434, 300}}, {{-100, 300}}}, {{{1434, 500}}, {{-100, 500}}}}};
    bool done = false;
    GroupFish(
        layer, rows, 2, 0.5f, lines, {5}, [layer](FishKind* f) { layer->addFish(f); },
        [layer](FishKind* f) { layer->killFish(f); }, [&] { done = true; }, "Test");

    const auto kinds = [&] {
        std::vector<int> found;
        for (const FishKind* fish : layer->getAllFish())
            found.push_back(fish->getKind());
        return found;
    };
    wait(0.1f);
    EXPECT_EQ(kinds(), std::vector{0});
    wait(0.5f);
    EXPECT_EQ(kinds(), (std::vector{0, 1, 2})) << "a row of no delay comes in the same frame";
    wait(1.5f);
    EXPECT_EQ(kinds(), (std::vector{1, 2, 5})) << "the first crossed its line in two seconds";
    EXPECT_FALSE(layer->isScheduled("Test"));
    // The last fish comes at 1.5 seconds, crosses in 2, and the callback follows a second later,
    // at 4.5. The clock stands at 4.3 here and at 4.7 after the next wait.
    wait(2.2f);
    EXPECT_FALSE(done);
    wait(0.4f);
    EXPECT_TRUE(done) << "a crossing and a second after the last row";
    EXPECT_TRUE(layer->getAllFish().empty());
}
