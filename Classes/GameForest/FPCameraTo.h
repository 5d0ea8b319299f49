/// The forest party camera's glide between its far and near view: it moves in a straight line while the point that
/// it looks at moves along another.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {
class Camera;
}

class FPCameraTo : public engine::IntervalAction {
public:
    /// The glide starts from wherever the camera stands then. Run on anything but a camera, it throws as it starts.
    FPCameraTo(float duration, engine::Vec3 endPosition, engine::Vec3 lookFrom, engine::Vec3 lookTo);

private:
    void onStart(engine::Node& target) override;
    void onStep(engine::Node& target, float t) override;

    engine::Vec3 mStartPosition;
    engine::Vec3 mEndPosition;
    engine::Vec3 mLookFrom;
    engine::Vec3 mLookTo;
    engine::Camera* mCamera = nullptr;
};
