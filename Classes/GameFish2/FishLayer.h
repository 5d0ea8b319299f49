/// The sea of the fishing screen: every fish in it, the normal spawning within the room's limits, and now and then a
/// group wave, for which the sea is first cleared.
#pragma once

#include "GameFish2/FishKind.h"
#include "velk_engine2dx/BaseNodes.h"

#include <map>
#include <set>

class FishLayer : public velk::MyNode {
public:
    /// In order of id, so that a run repeats whatever the fish's addresses.
    struct ById {
        bool operator()(const FishKind* a, const FishKind* b) const { return a->getId() < b->getId(); }
    };
    using FishSet = std::set<FishKind*, ById>;

    /// Seconds between two spawn tries, and between two looks for an empty sea.
    static constexpr float kSpawnInterval = 0.5f;
    /// A group wave comes this long after normal spawning starts, plus up to `kGroupSpread`.
    static constexpr float kGroupAfter = 60;
    static constexpr float kGroupSpread = 300;
    static constexpr float kFishScale = 1.2f;
    static constexpr int kFirstFillTries = 20;

    /// With `start` normal spawning begins at once.
    explicit FishLayer(bool start);

    void beginNormalFish();
    /// One spawn try: nothing when a limit is reached or the drawn kind may not come here.
    void genNormalFish();
    /// Fills the sea with fish already on their way.
    void initFish();
    /// Ends normal spawning, hurries the fish away and starts a group wave once the sea is empty.
    void beginGroupFish();
    /// Draws one of the two wave shapes and starts it.
    void genGroupFish();
    /// The long wave sends big fish and a boss along five lines; the other sends pairs of kind 16 and a school of
    /// 16 and 17 after them. The small fish crossing from top and bottom come with either.
    enum class GroupWave { Long, Pairs };
    void genGroupWave(GroupWave wave);

    void addFish(FishKind* fish);
    /// Every fish's end of life: the fish is removed and released.
    void killFish(FishKind* fish);

    const FishSet& getAllFish() const { return allFish; }
    /// Null when no such fish is in the sea.
    FishKind* getFish(unsigned id) const;

    int getWeight() const { return weight; }
    int getCountOf(int kind) const;

    /// The weight that one fish of the kind adds to the sea.
    static int weightOf(int kind) { return kind / 3 + 1; }
    /// The boss kind of a room's scene; -1 for a scene without one. A scene past the last uses the last.
    static int bossOf(int scene);
    /// The scene index of the room being played, within the scenes there are.
    static int sceneIndex();

private:
    std::map<int, int> countByKind;
    FishSet allFish;
    std::map<unsigned, FishKind*> byId;
    int weight = 0;
};
