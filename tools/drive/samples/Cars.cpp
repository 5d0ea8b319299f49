/*
 * Shows the car game's models, its wheel and its win displays one at a time. Most entries build a
 * node and pass it to `onStage`, which sets up the projection, the pay table and a layer with the
 * camera. Results of a round go through `wheel`, which stages a round first and then puts it
 * straight into its result state. Both write to shared objects, the stage and `GCDataMng`, and do
 * not restore them.
 */
#include "GameCars/GCCarBig3.h"
#include "GameCars/GCCarBig4.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarSpecial.h"
#include "GameCars/GCCarWin.h"
#include "GameCars/GCCarWinAll.h"
#include "GameCars/GCCarWinEx.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCRound.h"
#include "GameCars/GCWinSpecial.h"
#include "GameCars/GCWinSpecialLit.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "engine/Camera.h"
#include "engine/Stage.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

/// Under the car game's camera and projection, with the round's pays of the first table. The hall's backdrop goes, as
/// it would hide the models.
Node* onStage(Node* node)
{
    stage().setProjection(Projection::Perspective);
    // There may be no game layer, in which case there is nothing to hide.
    if (GameLayerBase* backdrop = GameScene::Get()->gameLayer())
        backdrop->setVisible(false);
    // The node was built before this call, as it is the argument, so its constructor ran before
    // this table was set; only what it does from here on can use it.
    GCDataMng::Get()->payTable = CarPlaying::Common::getPayTable(0);
    auto* layer = new Layer;
    layer->addChild(GCCarShow::makeCamera());
    layer->addChild(node);
    return layer;
}

/// A wheel that shows that result at once.
Node* wheel(CarPlaying::Result result)
{
    // The order counts: the round is staged first, which sets the pay table, and the shared result
    // is stored before `stateOfResult` is called.
    auto* round = new GCRound({}, {}, {});
    Node* stage = onStage(round);
    GCDataMng::Get()->result = std::move(result);
    round->stateOfResult();
    return stage;
}

using CarPlaying::Result;

// In the results given to `wheel`, the list has one entry for a single win, three for the scatter
// and none for all-at-value or all-at-pay. The last number is 0 unless the case uses it, as with
// 20 for the bonus and 10 for all-at-value.
const samples::Area kCars{
    {"GCCarBig3", [] { return onStage(new GCCarBig3(2)); }},
    {"GCCarBig4", [] { return onStage(new GCCarBig4(1)); }},
    {"GCCarSpecial",
     [] {
         auto* car = new GCCarSpecial(1, 0);
         car->startFlashColor();
         return onStage(car);
     }},
    {"GCCarWin", [] { return onStage(new GCCarWin(3, 0, 40)); }},
    {"GCCarWinAll", [] { return onStage(new GCCarWinAll(true)); }},
    {"GCCarWinEx",
     [] {
         return onStage(new GCCarWinEx({9, 10, 11}));
     }},
    {"GCCarWinEx.eight",
     [] {
         return onStage(new GCCarWinEx({0, 3, 5, 8, 12, 15, 19, 22}));
     }},
    {"GCRound", [] { return onStage(new GCRound({}, {}, {})); }},
    {"GCRound.single",
     [] {
         return wheel({CarPlaying::kSingle, {5}, 0});
     }},
    {"GCRound.bonus",
     [] {
         return wheel({CarPlaying::kSingle, {14}, 20});
     }},
    {"GCRound.one-car",
     [] {
         return wheel({CarPlaying::kOneCar, {1}, 0});
     }},
    {"GCRound.one-color",
     [] {
         return wheel({CarPlaying::kOneColor, {2}, 0});
     }},
    {"GCRound.all-at-value",
     [] {
         return wheel({CarPlaying::kAllAtValue, {}, 10});
     }},
    {"GCRound.scatter",
     [] {
         return wheel({CarPlaying::kScatter, {3, 11, 20}, 0});
     }},
    {"GCRound.train",
     [] {
         return wheel({CarPlaying::kTrain, {22}, 4});
     }},
    {"GCRound.all-at-pay",
     [] {
         return wheel({CarPlaying::kAllAtPay, {}, 0});
     }},
    {"GCWinSpecial", [] { return new GCWinSpecial(0, 0, {}); }},
    {"GCWinSpecial.times", [] { return new GCWinSpecial(4, 5, {}); }},
    {"GCWinSpecial.count", [] { return new GCWinSpecial(6, 7, {}); }},
    {"GCWinSpecialLit", [] { return new GCWinSpecialLit(7, 12); }},
};

} // namespace
