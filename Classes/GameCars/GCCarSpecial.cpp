/*
 * Builds one show car, starts its clip and paints it. The colour it was made with stays unless
 * startFlashColor sets a timer that repaints the model.
 */
#include "GameCars/GCCarSpecial.h"

#include "GameCars/GCCarShow.h"
#include "Rules/Wheel.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCCarSpecial {
constexpr float kShowDelay = 0.05f;
constexpr float kFlashSeconds = 0.2f;
} // namespace SrcGCCarSpecial

GCCarSpecial::GCCarSpecial(int carKind, int colour)
    : MyNode3D(GCCarShow::kCameraMask), mCarKind(GCCarShow::checkedCarKind(carKind, "GCCarSpecial")),
      mColorStep(GCCarShow::checkedColour(colour, "GCCarSpecial"))
{
    mModel = addChild(new velk::MyNode3D(GCCarShow::showCarModel(mCarKind), GCCarShow::kCameraMask));
    mModel->run(mModel->clip());
    mModel->setTexture(GCCarShow::paintwork(mCarKind, mColorStep));

    // The clip already runs during the 0.05 s in which the car is hidden.
    setVisible(false);
    scheduleOnce("onShow", SrcGCCarSpecial::kShowDelay, [this] { setVisible(true); });
}

void GCCarSpecial::startFlashColor()
{
    mColorStep = 0;
    // The counter moves on after painting, so it stands at 3 after colour 2. It must go back to 0
    // before paintwork, which would log 3 as no colour.
    schedule("OnFlashColor", SrcGCCarSpecial::kFlashSeconds, [this] {
        if (mColorStep > Rules::kColorCount - 1)
            mColorStep = 0;
        mModel->setTexture(GCCarShow::paintwork(mCarKind, mColorStep));
        ++mColorStep;
    });
}
