/*
 * Puts the winner's model, its pay label and its arrival sound together in the constructor, then
 * leaves the rest to two timers: one shows the display, the other removes it.
 */
#include "GameCars/GCCarWin.h"

#include "Audio.h"
#include "GameCars/GCCarShow.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCCarWin {
constexpr const char* kPaintedMeshes[] = {"chemen1", "chemen2", "cheshen"};
constexpr float kDepth = 13;
constexpr Vec2 posLabel{667, 144};
constexpr float kLabelScale = 1.2f;
constexpr float kShowDelay = 0.1f;
/// By car kind.
constexpr const char* kArrivalSounds[] = {"sound_cars_round_stop_das.mp3", "sound_cars_round_stop_audi.mp3",
                                          "sound_cars_round_stop_bmw.mp3", "sound_cars_round_stop_benz.mp3"};
} // namespace SrcGCCarWin

GCCarWin::GCCarWin(int carKind, int colour, int shown) : MyNode3D(GCCarShow::kCameraMask)
{
    using namespace SrcGCCarWin;
    // The kind is checked here because it also indexes kArrivalSounds directly. The colour is
    // checked inside paintwork.
    carKind = GCCarShow::checkedCarKind(carKind, "GCCarWin");
    auto* car = addChild(new velk::MyNode3D(GCCarShow::winnerModel(carKind), GCCarShow::kCameraMask));
    for (const char* mesh : kPaintedMeshes)
        car->setMeshTexture(mesh, GCCarShow::paintwork(carKind, colour));

    // This must come before addPayLabel, which reads the display's position to place the label.
    setPosition3D({0, GCCarShow::kDisplayY, kDepth});
    car->run(car->clip());
    GCCarShow::addPayLabel(this, shown, posLabel, kLabelScale);

    setVisible(false);
    scheduleOnce("OnShow", kShowDelay, [this] { setVisible(true); });
    // The stay counts from the end of the clip: a clip of 4 s gives removal after 7 s.
    scheduleOnce("OnRemove", car->clipDuration() + kStaySeconds, [this] { removeFromParent(); });
    Audio::getInstance()->play(kArrivalSounds[carKind]);
}
