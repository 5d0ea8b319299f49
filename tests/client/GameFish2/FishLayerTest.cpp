/*
 * Checks how the sea layer keeps its fish and decides what to spawn, from single additions to a
 * whole group wave. Each test enters a scene, which sets the room data before the layer is built,
 * and then calls the spawning functions or lets the layer's timers run. Spawning is random, so the
 * tests gather the kinds over many tries or check limits that hold for any draw. The group wave is
 * followed through the names of the timers it schedules.
 */
#include "GameFish2/FishLayer.h"
#include "Config/RemoteConfig.h"
#include "GameFish2/FishData.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishLineNode.h"
#include "support/SceneFixture.h"

#include <set>

namespace {

class FishLayerTest : public SceneFixture {
protected:
    FishLayer* enter(int sceneIndex, bool start = false)
    {
        FishGameDataMng::Get()->init(sceneIndex);
        mLayer = scene().addChild(new FishLayer(start));
        return mLayer;
    }

    /// The kinds that many spawn tries bring, each try on an emptied sea.
    std::set<int> spawnedKinds(int tries)
    {
        std::set<int> kinds;
        for (int i = 0; i < tries; ++i) {
            mLayer->genNormalFish();
            // Iterates over a copy, because killFish takes the fish out of the layer's own
            // collection. Emptying the sea each time keeps the limits on count and weight from
            // blocking the next try.
            for (FishKind* fish : std::vector(mLayer->getAllFish().begin(), mLayer->getAllFish().end())) {
                kinds.insert(fish->getKind());
                mLayer->killFish(fish);
            }
        }
        return kinds;
    }

    FishLayer* mLayer = nullptr;
};

const std::set<int> kBosses = {20, 21, 22, 23};

} // namespace

TEST_F(FishLayerTest, KeepsCountsWeightAndIdsOfItsFish)
{
    enter(1);
    auto* small = new FishKind(2, [this](FishKind* f) { mLayer->killFish(f); });
    auto* big = new FishKind(19, [this](FishKind* f) { mLayer->killFish(f); });
    mLayer->addFish(small);
    mLayer->addFish(big);
    // Kind 2 weighs 1 and kind 19 weighs 7; the total must drop by the same 7 when the big fish is
    // killed.
    EXPECT_EQ(mLayer->getWeight(), 1 + 7);
    EXPECT_EQ(mLayer->getCountOf(19), 1);
    EXPECT_EQ(mLayer->getFish(big->getId()), big);
    EXPECT_EQ(*mLayer->getAllFish().begin(), small) << "in order of id";
    EXPECT_FLOAT_EQ(big->scaleX(), 1.2f);
    // The drawing order is the kind's number, so fish of higher kinds lie on top.
    EXPECT_EQ(big->zOrder(), 19);

    // Read before the kill, after which the pointer may no longer be used.
    const unsigned id = big->getId();
    mLayer->killFish(big);
    EXPECT_EQ(mLayer->getFish(id), nullptr);
    EXPECT_EQ(mLayer->getWeight(), 1);
    EXPECT_EQ(mLayer->getCountOf(19), 0);
}

TEST_F(FishLayerTest, TheFirstSceneHasNoBossNoShipAndNoTicketFish)
{
    enter(0);
    // Tickets are switched on so that a missing ticket fish can only be due to the scene.
    RemoteConfig::Get()->tickets_use = true;
    const std::set<int> kinds = spawnedKinds(1500);
    for (const int kind : {20, 21, 22, 23, 26, 27})
        EXPECT_FALSE(kinds.contains(kind)) << kind;
    EXPECT_TRUE(kinds.contains(0));
    EXPECT_TRUE(kinds.contains(19));
}

TEST_F(FishLayerTest, EveryBossOfALaterSceneIsThatScenesBoss)
{
    const struct {
        int scene;
        int boss;
    } cases[] = {{1, 20}, {2, 21}, {4, 23}, {7, 23}};
    for (const auto& c : cases) {
        enter(c.scene);
        std::set<int> bosses;
        // The intersection needs both ranges sorted, which a std::set provides. It leaves out the
        // ordinary fish and keeps any boss that came, including a wrong one.
        std::ranges::set_intersection(spawnedKinds(1500), kBosses, std::inserter(bosses, bosses.end()));
        EXPECT_EQ(bosses, std::set{c.boss}) << "scene " << c.scene;
        mLayer->removeFromParent();
    }
}

TEST_F(FishLayerTest, TheTicketFishComesOnlyWhereTicketsAreOnAndTheRoomIsNotRestricted)
{
    const struct {
        bool ticketsUse;
        bool restricted;
        bool comes;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : cases) {
        enter(3);
        // Both settings are changed after the layer was built, so they must be read at spawning
        // time for the cases to hold.
        RemoteConfig::Get()->tickets_use = c.ticketsUse;
        RemoteConfig::Get()->k_banhao = c.restricted;
        EXPECT_EQ(spawnedKinds(3000).contains(27), c.comes) << c.ticketsUse << c.restricted;
        mLayer->removeFromParent();
    }
}

TEST_F(FishLayerTest, SpawnsWithinTheRoomsLimits)
{
    enter(2);
    for (int i = 0; i < 400; ++i) {
        const size_t before = mLayer->getAllFish().size();
        const int weight = mLayer->getWeight();
        mLayer->genNormalFish();
        // The two limits differ at their edge: a count equal to the maximum already stops
        // spawning, while a weight equal to its maximum doesn't yet. Both are taken before the
        // try, as a single try may bring up to 6 fish.
        if (int(before) >= FishGameDataMng::kMaxFishCount || weight > FishGameDataMng::kMaxFishWeight) {
            EXPECT_EQ(mLayer->getAllFish().size(), before);
        }
        EXPECT_LE(mLayer->getAllFish().size(), before + 6);
    }
    for (int kind = 0; kind < FishData::GetShared()->getKindCount(); ++kind)
        EXPECT_LE(mLayer->getCountOf(kind), FishData::GetShared()->getInfo(kind)->maxAlive + 5) << kind;
}

TEST_F(FishLayerTest, FillingTheSeaStartsItsFishPartWayAlong)
{
    enter(1);
    mLayer->initFish();
    ASSERT_FALSE(mLayer->getAllFish().empty());
    // Gives the fish a few frames to take their places on their paths.
    wait(0.1f);
    int onScreen = 0;
    for (const FishKind* fish : mLayer->getAllFish())
        onScreen +=
            fish->position().x > 0 && fish->position().x < 1334 && fish->position().y > 0 && fish->position().y < 750;
    EXPECT_GT(onScreen * 2, int(mLayer->getAllFish().size())) << "most fish are already in sight";
}

TEST_F(FishLayerTest, AGroupWaveClearsTheSeaThenRunsItsFormationsAndHandsBack)
{
    enter(1, true);
    mLayer->initFish();
    mLayer->beginGroupFish();
    EXPECT_TRUE(FishKind::goFast);
    EXPECT_FALSE(mLayer->isScheduled("GenNormal"));
    // The wave waits for the hurried fish to leave before its formations start, so this must be
    // long enough for the sea to empty.
    wait(30);
    EXPECT_FALSE(FishKind::goFast) << "the sea emptied";
    EXPECT_TRUE(mLayer->isScheduled("Group0"));
    // The layer picks one of two waves at random. Group1 belongs to the long one, Group2 and
    // Group2_0 to the other; the test takes whichever came and adjusts what it expects.
    const bool longWave = mLayer->isScheduled("Group1");
    EXPECT_NE(longWave, mLayer->isScheduled("Group2"));
    EXPECT_EQ(mLayer->isScheduled("Group2_0"), !longWave);
    EXPECT_GT(mLayer->getAllFish().size(), 0u);

    std::set<int> kinds;
    // Kinds are collected every second, since fish of the early formations are gone before the
    // wave ends. The loop stops when normal spawning is back and gives up after 70 seconds.
    for (int second = 0; second < 70 && !mLayer->isScheduled("GenNormal"); ++second) {
        wait(1);
        for (const FishKind* fish : mLayer->getAllFish())
            kinds.insert(fish->getKind());
    }
    EXPECT_TRUE(mLayer->isScheduled("GenNormal")) << "normal spawning resumes";
    // The timer for the next group wave is running again too.
    EXPECT_TRUE(mLayer->isScheduled("Group"));
    EXPECT_TRUE(kinds.contains(longWave ? 19 : 20)) << "the big fish, or the scene's boss";
    EXPECT_TRUE(kinds.contains(longWave ? 13 : 16));
}

TEST_F(FishLayerTest, TheTestLineModeShowsTheWholePathAreaOneFishAtATime)
{
    // Set before the layer is built, whose scale and timers depend on it, and cleared at the end
    // because the flag is static.
    FishGameDataMng::TestLine = true;
    enter(1, true);
    EXPECT_FLOAT_EQ(mLayer->scaleX(), 0.6f);
    EXPECT_FALSE(mLayer->isScheduled("Group")) << "no group wave";
    wait(1);
    const size_t group = mLayer->getAllFish().size();
    ASSERT_GT(group, 0u);
    EXPECT_FALSE(shown<FishLineNode>(mLayer).empty()) << "the path is drawn";
    mLayer->genNormalFish();
    EXPECT_EQ(mLayer->getAllFish().size(), group) << "no second group while one swims";
    FishGameDataMng::TestLine = false;
}
