/*
 * Shows one colour on the four makes, using the parade's index as the car kind. Each tick adds the
 * pay label, the car and its horn.
 */
#include "GameCars/GCCarBig4.h"

#include "Audio.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarSpecial.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCCarBig4 {
constexpr Vec2 posLabels[] = {{255, 198}, {531, 198}, {783, 198}, {1059, 198}};
constexpr float kCarSpacing = 16;
constexpr float kFirstCarX = -24;
constexpr float kLabelScale = 1.1f;
} // namespace SrcGCCarBig4

GCCarBig4::GCCarBig4(int colour)
    : GCCarParade("ShowCars", 1, int(std::size(SrcGCCarBig4::posLabels))),
      mColor(GCCarShow::checkedColour(colour, "GCCarBig4"))
{
    using namespace SrcGCCarBig4;
    start([this](int carKind) {
        GCCarShow::addAreaPayLabel(this, carKind, mColor, posLabels[carKind], kLabelScale);
        // Car kinds 0 to 3 stand at x -24, -8, 8 and 24.
        addChild(new GCCarSpecial(carKind, mColor))->setX(kFirstCarX + kCarSpacing * float(carKind));
        Audio::getInstance()->play(GCCarShow::showCarSound(carKind, mColor));
    });
}
