/*
 * Holds the base, its shadow and the animals as children of one node, so that rotating this node
 * carries them all round together. A run starts the rotation and its sound, and a one-shot timer
 * later swaps that sound for the stop sound. The other methods reach the animals by ring position.
 */
#include "GameForest/FPOuterRider.h"

#include "Audio.h"
#include "GameForest/FPBeast.h"
#include "GameForest/FPRotRateAction.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPOuterRider {
constexpr const char* kBaseModel = "dizuo_temp.c3b";
constexpr const char* kShadowModel = "yinying_temp.c3b";
constexpr const char* kSpinSound = "sound_forest_rotate2.mp3";
constexpr const char* kStopSound = "sound_forest_pointAnimal.mp3";
/// The spin's sound stops just after the ring does.
constexpr float kSoundSeconds = 15.1f;
} // namespace SrcFPOuterRider

using namespace SrcFPOuterRider;

FPOuterRider::FPOuterRider() : MyNode3D(kStageCamera)
{
    auto* base = addChild(new velk::MyNode3D(kStageCamera));
    base->addChild(new velk::MyNode3D(kBaseModel, kStageCamera));
    base->addChild(new velk::MyNode3D(kShadowModel, kStageCamera));
    for (int position = 0; position < FPPlaying::kRingSize; ++position)
        mBeasts[size_t(position)] = addChild(new FPBeast(position));
    setCameraMask(kStageCamera);
}

void FPOuterRider::run(float targetAngle)
{
    const float angle = FPRotRateAction::withinOneTurn(rotationY());
    Node::run(FPRotRateAction(kRunSeconds, angle, FPRotRateAction::spinTo(angle, targetAngle, false)));
    // The handle is kept so that the timer can stop this very sound and leave others playing.
    mSpinSound = Audio::getInstance()->play(kSpinSound);
    scheduleOnce("End", kSoundSeconds, [this] {
        Audio::getInstance()->stop(unsigned(mSpinSound));
        Audio::getInstance()->play(kStopSound);
    });
}

FPBeast* FPOuterRider::beast(int position) const
{
    // A negative position becomes a huge index through the cast and fails here as well. Callers
    // have to expect null.
    if (size_t(position) < mBeasts.size())
        return mBeasts[size_t(position)];
    velk::Log::Error(velk::kErrorTag, "FPOuterRider: no ring position %d", position);
    return nullptr;
}

void FPOuterRider::hide(int position)
{
    // A bad position has already been logged by the lookup and hides nothing.
    if (FPBeast* animal = beast(position))
        animal->disappear();
}

void FPOuterRider::show(int position)
{
    if (FPBeast* animal = beast(position))
        animal->appear();
}

void FPOuterRider::setRad(float radius)
{
    // Moves hidden animals too, so one that comes back stands on the same circle as the rest.
    for (FPBeast* animal : mBeasts)
        animal->setRadius(radius);
}
