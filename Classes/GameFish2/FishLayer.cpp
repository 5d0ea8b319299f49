/*
 * Decides when fish enter the sea and keeps the books those decisions rest on. A spawn try goes
 * through FishGenerater, whose callbacks lead back to addFish and, at the end of life, to
 * killFish; these two must change the counts, the weight and both lookups together. A single timer
 * later turns normal spawning into a group wave, which waits for the weight to fall to 0.
 */
#include "GameFish2/FishLayer.h"

#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "GameFish2/FishData.h"
#include "GameFish2/FishDraw.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishGenerater.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>
#include <array>

namespace {

/// The boss of each scene; the first scene has none.
constexpr std::array<int, 5> kSceneBosses = {-1, 20, 21, 22, 23};
constexpr int kShip = 26;
constexpr int kTicketFish = 27;

constexpr Color kTestGround{238, 238, 119, 255};
constexpr float kTestScale = 0.6f;
constexpr float kTestShift = 0.2f;

const std::set<int>& bossKinds()
{
    static const std::set<int> kinds(kSceneBosses.begin(), kSceneBosses.end());
    return kinds;
}

} // namespace

int FishLayer::sceneIndex()
{
    return std::clamp(FishGameDataMng::Get()->getSceneIdx(), 0, int(kSceneBosses.size()) - 1);
}

int FishLayer::bossOf(int scene)
{
    return kSceneBosses[size_t(std::clamp(scene, 0, int(kSceneBosses.size()) - 1))];
}

FishLayer::FishLayer(bool start)
{
    // The flag is shared by all fish and would stay set if an earlier layer went away while its
    // sea was being cleared.
    FishKind::goFast = false;
    for (int kind = 0; kind < FishData::GetShared()->getKindCount(); ++kind)
        countByKind[kind] = 0;
    if (FishGameDataMng::TestLine) {
        addChild(new ColorLayer(kTestGround, Size(ccex::P::width(), ccex::P::height())));
        setScale(kTestScale);
        setPosition({kTestShift * ccex::P::width(), kTestShift * ccex::P::height()});
    }
    if (start)
        beginNormalFish();
}

void FishLayer::beginNormalFish()
{
    schedule("GenNormal", kSpawnInterval, [this] { genNormalFish(); });
    if (FishGameDataMng::TestLine)
        return;
    scheduleOnce("Group", FishDraw::unit() * kGroupSpread + kGroupAfter, [this] { beginGroupFish(); });
}

void FishLayer::genNormalFish()
{
    const FishGameDataMng* room = FishGameDataMng::Get();
    // Checked before the group is made, so a group may carry the sea past either limit.
    if (int(allFish.size()) >= room->getMaxFishCount() || weight > room->getMaxFishWeight())
        return;
    int kind = FishData::GetShared()->nextType();
    const int scene = sceneIndex();
    if (bossKinds().contains(kind)) {
        if (scene == 0)
            return;
        // Whichever boss was drawn, the scene's own one comes: in scene 2 a drawn 20 becomes 21.
        kind = bossOf(scene);
    } else if ((kind == kShip || kind == kTicketFish) && scene == 0) {
        return;
    }
    if (kind == kTicketFish) {
        const RemoteConfig* config = RemoteConfig::Get();
        if (config->k_banhao || !config->tickets_use)
            return;
    }
    const FishData::Data* row = FishData::GetShared()->getInfo(kind);
    if (!row || countByKind[kind] >= row->maxAlive)
        return;
    FishGenerater generator([this](FishKind* fish) { addFish(fish); }, [this](FishKind* fish) { killFish(fish); });
    if (FishGameDataMng::TestLine)
        generator.setOnLine([this](FishLineNode* line) { addChild(line); });
    generator.genNormal(kind, 0);
}

void FishLayer::initFish()
{
    for (int i = 0; i < kFirstFillTries; ++i)
        genNormalFish();
    // Each fish gets its own place between 0.1 and 0.8 of its path and loses any delay. Some of
    // the tries may have added nothing.
    for (FishKind* fish : allFish)
        fish->timeShift(0.1f + 0.7f * FishDraw::unit());
}

void FishLayer::beginGroupFish()
{
    cancelTimer("GenNormal");
    FishKind::goFast = true;
    schedule("CheckFishNone", kSpawnInterval, [this] {
        // One fish weighs at least 1, so a weight of 0 means an empty sea. The fast mode must end
        // before the wave starts, or its fish would rush through as well.
        if (weight != 0)
            return;
        FishKind::goFast = false;
        genGroupFish();
        cancelTimer("CheckFishNone");
    });
}

void FishLayer::addFish(FishKind* fish)
{
    fish->setScale(kFishScale);
    // The kind is also the drawing order, so higher kinds swim above lower ones.
    addChild(fish, fish->getKind());
    ++countByKind[fish->getKind()];
    weight += weightOf(fish->getKind());
    allFish.insert(fish);
    byId[fish->getId()] = fish;
}

void FishLayer::killFish(FishKind* fish)
{
    --countByKind[fish->getKind()];
    weight -= weightOf(fish->getKind());
    allFish.erase(fish);
    byId.erase(fish->getId());
    // Comes last, since it may destroy the fish, and the lines above still read its kind and id.
    fish->removeFromParent();
}

FishKind* FishLayer::getFish(unsigned id) const
{
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

int FishLayer::getCountOf(int kind) const
{
    const auto found = countByKind.find(kind);
    return found == countByKind.end() ? 0 : found->second;
}
