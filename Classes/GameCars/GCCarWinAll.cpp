/*
 * Brings on the four makes, one every 0.3 s, each painted anew by its own flash timer. The label
 * is added only for a full result and keeps the pay of colour 0 while the car's paint changes.
 */
#include "GameCars/GCCarWinAll.h"

#include "Audio.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarSpecial.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCCarWinAll {
constexpr Vec2 posLabels[] = {{255, 198}, {531, 198}, {783, 198}, {1059, 198}};
constexpr float kCarSpacing = 16;
constexpr float kFirstCarX = -24;
constexpr float kLabelScale = 1.1f;
constexpr float kInterval = 0.3f;
constexpr int kLabelColour = 0;
} // namespace SrcGCCarWinAll

GCCarWinAll::GCCarWinAll(bool full)
    : GCCarParade("OnShow", SrcGCCarWinAll::kInterval, int(std::size(SrcGCCarWinAll::posLabels))), mFull(full)
{
    using namespace SrcGCCarWinAll;
    start([this](int carKind) {
        if (mFull)
            GCCarShow::addAreaPayLabel(this, carKind, kLabelColour, posLabels[carKind], kLabelScale);
        auto* car = addChild(new GCCarSpecial(carKind, 0));
        car->startFlashColor();
        // Car kinds 0 to 3 stand at x -24, -8, 8 and 24, above labels that run from left to right
        // too.
        car->setX(kFirstCarX + kCarSpacing * float(carKind));
        Audio::getInstance()->play("sound_cars_round_stop_common.mp3");
    });
}
