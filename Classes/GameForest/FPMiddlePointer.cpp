/*
 * Turns the whole pointer, base and needle together, to a target angle while a repeating timer
 * repaints the needle. A one-shot timer as long as the spin ends the repainting and sets the final
 * colour. The needle can also turn by itself, on top of the pointer's own rotation.
 */
#include "GameForest/FPMiddlePointer.h"

#include "Audio.h"
#include "GameForest/FPRotRateAction.h"
#include "Rules/Wheel.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPMiddlePointer {
constexpr const char* kBaseModel = "zhizhen_temp.c3b";
constexpr const char* kNeedleModel = "zhuanpanzhen_temp.c3b";
/// The needle's part that takes the colour.
constexpr const char* kPaintedMesh = "zhuanpanzhen1";
/// By colour.
constexpr const char* kPaint[Rules::kColorCount] = {"zhuanpanzhen1.png", "zhuanpanzhen2.png", "zhuanpanzhen3.png"};
constexpr const char* kStopSound = "sound_forest_pointAnimal.mp3";
constexpr float kColourSeconds = 0.3f;
constexpr float kNeedleDegreesPerSecond = 90;
} // namespace SrcFPMiddlePointer

using namespace SrcFPMiddlePointer;

FPMiddlePointer::FPMiddlePointer() : MyNode3D(kStageCamera)
{
    addChild(new velk::MyNode3D(kBaseModel, kStageCamera));
    mNeedle = addChild(new velk::MyNode3D(kNeedleModel, kStageCamera));
    setCameraMask(kStageCamera);
}

void FPMiddlePointer::run(float targetAngle, int colour)
{
    // The spin is worked out from an angle within one turn, so turns left over from earlier rounds
    // do not add up.
    const float angle = FPRotRateAction::withinOneTurn(rotationY());
    Node::run(FPRotRateAction(kRunSeconds, angle, FPRotRateAction::spinTo(angle, targetAngle, true)));
    startChangeColor();
    scheduleOnce("StopChangeColor", kRunSeconds, [this, colour] {
        // The cycle has to end before the result's colour is set, or its next step would paint
        // over it.
        stopChangeColor();
        setColor(colour);
        Audio::getInstance()->play(kStopSound);
    });
}

void FPMiddlePointer::setColor(int colour)
{
    if (colour < 0 || colour >= Rules::kColorCount) {
        velk::Log::Error(velk::kErrorTag, "FPMiddlePointer: no colour %d", colour);
        return;
    }
    mNeedle->setMeshTexture(kPaintedMesh, kPaint[colour]);
}

void FPMiddlePointer::startChangeColor()
{
    schedule("Colors", kColourSeconds, [this] {
        setColor(sColourStep);
        // The step is static and wraps 0, 1, 2, 0, so a new cycle does not start again from colour
        // 0.
        sColourStep = (sColourStep + 1) % Rules::kColorCount;
    });
}

void FPMiddlePointer::stopChangeColor()
{
    cancelTimer("Colors");
}

void FPMiddlePointer::runCenter()
{
    mNeedle->run(forever(rotateBy3D(1, {0, kNeedleDegreesPerSecond, 0})));
}

void FPMiddlePointer::stopCenter()
{
    // Stops the needle's own actions only; a spin of the whole pointer runs on the parent node and
    // goes on.
    mNeedle->stopAllActions();
}
