/*
 * Shows one make in its three colours, using the parade's index as the colour. Each tick adds the
 * pay label, the car and its horn.
 */
#include "GameCars/GCCarBig3.h"

#include "Audio.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarSpecial.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCCarBig3 {
constexpr Vec2 posLabels[] = {{355, 198}, {667, 198}, {979, 198}};
constexpr float kCarSpacing = 20;
constexpr float kLabelScale = 1.1f;
} // namespace SrcGCCarBig3

GCCarBig3::GCCarBig3(int carKind)
    : GCCarParade("ShowCars", 1, int(std::size(SrcGCCarBig3::posLabels))),
      mCarKind(GCCarShow::checkedCarKind(carKind, "GCCarBig3"))
{
    using namespace SrcGCCarBig3;
    start([this](int colour) {
        GCCarShow::addAreaPayLabel(this, mCarKind, colour, posLabels[colour], kLabelScale);
        // Colours 0, 1 and 2 stand at x -20, 0 and 20.
        addChild(new GCCarSpecial(mCarKind, colour))->setX(kCarSpacing * float(colour - 1));
        Audio::getInstance()->play(GCCarShow::showCarSound(mCarKind, colour));
    });
}
