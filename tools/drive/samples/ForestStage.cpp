#include "GameForest/FPDataMng.h"
#include "GameForest/FPHouse.h"
#include "GameForest/FPLightning.h"
#include "GameForest/FPOnShow.h"
#include "GameForest/FPWinSpecial.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Menu/MenuLayer.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr uint32_t kColourSeed = 20'250'101;
constexpr int kPayType = 1;

/// The stage as the main layer holds it, with this round's colours known and its lamps lit. The hall's backdrop goes,
/// as it would hide the models, and so does a stage opened before: one camera would draw the other's stage too.
FPHouse* forestStage()
{
    for (Node* shown : GameScene::Get()->menuLayer()->children())
        if (dynamic_cast<FPHouse*>(shown))
            shown->removeFromParent();
    if (GameLayerBase* backdrop = GameScene::Get()->gameLayer())
        backdrop->setVisible(false);
    FPDataMng& game = *FPDataMng::Get();
    game.beginGame(kColourSeed, kPayType);
    auto* house = new FPHouse({}, {});
    house->beginGame({});
    return house;
}

/// The stage running the show of that result: lamp 5 and ring position 9, whose animal is a rabbit.
FPHouse* showing(int special)
{
    FPHouse* house = forestStage();
    FPDataMng& game = *FPDataMng::Get();
    constexpr int kLamp = 5;
    constexpr int kPosition = 9;
    game.result = {kLamp, kPosition, game.colors[kLamp], FPPlaying::BeastType[kPosition], special};
    game.histories.push_back(FPPlaying::makeHistoryCode(game.result));
    game.evaluated = true;
    house->runResult();
    return house;
}

const samples::Area kForestStage{
    {"FPHouse", [] { return forestStage(); }},
    {"FPHouse.result", [] { return showing(FPPlaying::kNormal); }},
    {"FPHouse.one-beast", [] { return showing(FPPlaying::kOneBeast); }},
    {"FPHouse.one-colour", [] { return showing(FPPlaying::kOneColor); }},
    {"FPHouse.double", [] { return showing(FPPlaying::kDouble); }},
    {"FPOnShow", [] { return new FPOnShow(1, false, 6); }},
    {"FPOnShow.animated", [] { return new FPOnShow(2, true, 6); }},
    {"FPWinSpecial", [] { return new FPWinSpecial(FPPlaying::kOneBeast, {}); }},
    {"FPWinSpecial.double", [] { return new FPWinSpecial(FPPlaying::kDouble, {}); }},
    {"FPLightning", [] { return new FPLightning; }},
};

} // namespace
