/*
 * Moves a camera and its point of view together over one action; the start position is read when
 * the action starts, but both look points must be given.
 */
#include "GameForest/FPCameraTo.h"

#include "engine/Camera.h"
#include "velk/Exception.h"

FPCameraTo::FPCameraTo(float duration, engine::Vec3 endPosition, engine::Vec3 lookFrom, engine::Vec3 lookTo)
    : IntervalAction(duration), mEndPosition(endPosition), mLookFrom(lookFrom), mLookTo(lookTo)
{}

void FPCameraTo::onStart(engine::Node& target)
{
    mCamera = dynamic_cast<engine::Camera*>(&target);
    if (!mCamera)
        throw velk::Exception("FPCameraTo must run by an object of Camera", 0);
    mStartPosition = mCamera->position3D();
}

void FPCameraTo::onStep(engine::Node&, float t)
{
    // The camera is moved before it is aimed, since its direction depends on where it stands.
    mCamera->setPosition3D(mStartPosition + (mEndPosition - mStartPosition) * t);
    mCamera->lookAt(mLookFrom + (mLookTo - mLookFrom) * t);
}
