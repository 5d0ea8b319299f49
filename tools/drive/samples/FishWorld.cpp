#include "Config/DesignScreen.h"
#include "GameFish2/FishData.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLayer.h"
#include "GameFish2/FishLineNode.h"
#include "samples/Samples.h"
#include "velk/Format.h"
#include "velk_engine2dx/Kit.h"

namespace {

/// The sea of a room of that scene behind a fish layer, as the fishing screen stacks them.
Node* sea(int scene, const std::function<void(FishLayer*)>& fill)
{
    FishGameDataMng::Get()->init(scene);
    auto* stage = new velk::MyNode;
    stage->addChild(LoadSprite(SpriteInfo{velk::format("image_game_fish_bg_bg%d.jpg", scene), ccex::P::middle()}));
    auto* fish = stage->addChild(new FishLayer(false), 1);
    fill(fish);
    return stage;
}

/// A sea that is already busy, as a room looks on entering.
Node* busySea(int scene)
{
    return sea(scene, [](FishLayer* fish) {
        fish->initFish();
        fish->beginNormalFish();
    });
}

/// Every kind once, side by side, swimming up on the spot.
Node* everyKind()
{
    return sea(3, [](FishLayer* fish) {
        constexpr float kLeft = 90;
        constexpr float kPitch = 128;
        constexpr float kRows[] = {640, 410, 150};
        for (int kind = 0; kind < FishData::GetShared()->getKindCount(); ++kind) {
            auto* one = new FishKind(kind, [](FishKind* gone) { gone->removeFromParent(); });
            const int row = kind < 10 ? 0 : kind < 19 ? 1 : 2;
            const int column = kind < 10 ? kind : kind < 19 ? kind - 10 : kind - 19;
            const float x = kLeft + float(column) * (row == 2 ? 150.0f : kPitch);
            const velk::Point2 at{{x, kRows[row]}};
            one->beginRun([at](float) { return velk::Bezier<2, 2>::Tangent{at, at + velk::Point2{{0, 1}}}; }, 1e6f, 0);
            fish->addFish(one);
            one->setScale(row == 2 ? 0.6f : 0.8f);
        }
    });
}

/// The anchors of a five-point path, as the path-drawing mode shows them.
Node* pathLines()
{
    const std::vector<velk::Point2> anchors = {{{120, 90}}, {{420, 620}}, {{667, 375}}, {{980, 140}}, {{1230, 640}}};
    return sea(0, [&](FishLayer* fish) { fish->addChild(new FishLineNode(anchors, 1e6f)); });
}

const samples::Area kFishWorld{
    {"FishLayer", [] { return busySea(1); }},
    {"FishLayer.deep", [] { return busySea(3); }},
    {"FishLayer.group", [] { return sea(2, [](FishLayer* fish) { fish->genGroupFish(); }); }},
    {"FishLayer.group-long",
     [] { return sea(2, [](FishLayer* fish) { fish->genGroupWave(FishLayer::GroupWave::Long); }); }},
    {"FishLayer.group-pairs",
     [] { return sea(4, [](FishLayer* fish) { fish->genGroupWave(FishLayer::GroupWave::Pairs); }); }},
    {"FishKind", everyKind},
    {"FishLineNode", pathLines},
};

} // namespace
