#include "GameForest/FPHouse.h"

#include "GameForest/FPDataMng.h"
#include "engine/Camera.h"

using namespace engine;

namespace SrcFPHouse {

constexpr Vec3 kFarEye{0, 123, 133};
constexpr Vec3 kFarLookAt{0, 3, 0};
constexpr Lens kLens{11, 1.7786666f, 3, 7000};
/// From the start of the spin to the end of the result show.
constexpr float kResultShowSeconds = 25.8f;

} // namespace SrcFPHouse

using namespace SrcFPHouse;

FPHouse::FPHouse(std::function<void()>, std::function<void()> onResultShown) : mOnResultShown(std::move(onResultShown))
{
    mCamera = new Camera(kLens, kStageCamera);
    mCamera->setPosition3D(kFarEye);
    mCamera->lookAt(kFarLookAt);
    addChild(mCamera);
}

void FPHouse::beginGame(std::function<void()> onColourShown)
{
    if (onColourShown)
        onColourShown();
}

void FPHouse::runResult()
{
    mResult = FPDataMng::Get()->result;
    scheduleOnce("END", kResultShowSeconds, [this] {
        if (mOnResultShown)
            mOnResultShown();
    });
}

void FPHouse::endTurn(std::function<void()> onEnd)
{
    if (onEnd)
        onEnd();
}

void FPHouse::moveCameraFar() {}

void FPHouse::moveCameraNear() {}
