/// The forest party's 3D stage behind the bet panel: the turntable of animals around the pointer, the lamps in the
/// round's colours, the backdrop, and the camera that glides to the winner for its close-up.
#pragma once

#include "Rules/FPPlaying.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

namespace engine {
class Camera;
} // namespace engine

class FPHouse : public velk::MyLayer {
public:
    /// `onShowBetLayer` is asked for by a touch on the middle of the stage; `onResultShown` is called at the end of
    /// every result show.
    FPHouse(std::function<void()> onShowBetLayer, std::function<void()> onResultShown);

    /// Lights the lamps in the round's colours, one a frame; `onColourShown` follows the last.
    void beginGame(std::function<void()> onColourShown);
    /// The spin to the drawn lamp and animal, the special kind's show and the close-up with the multiplier, for the
    /// result now held by the room's data.
    void runResult();
    /// Back to the far view, and the stage tidied for the next round. `onEnd` may be empty.
    void endTurn(std::function<void()> onEnd);

    void moveCameraFar();
    void moveCameraNear();

private:
    engine::Camera* mCamera = nullptr;
    std::function<void()> mOnResultShown;
    FPPlaying::Result mResult;
};
