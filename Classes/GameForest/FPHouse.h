/// The forest party's 3D stage behind the bet panel: the turntable of animals around the pointer, the lamps in the
/// round's colours, the backdrop, and the camera that glides to the winner for its close-up.
#pragma once

#include "Rules/FPPlaying.h"
#include "engine/Ref.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

namespace engine {
class Camera;
class Sprite;
} // namespace engine

class BeginnerGuid;
class FPBG;
class FPBeastHD;
class FPHistory;
class FPLights;
class FPMiddlePointer;
class FPOuterRider;
class ResultTimes;

class FPHouse : public velk::MyLayer {
public:
    /// `onShowBetLayer` is asked for by a touch on the middle of the stage; `onResultShown` is called at the end of
    /// every result show. Either may be empty.
    FPHouse(std::function<void()> onShowBetLayer, std::function<void()> onResultShown);

    /// Lights the lamps in the round's colours, one a frame, as soon as the round's colours are known; `onColourShown`
    /// follows the last. Should betting close before they are known, the lamps stay out and it follows then.
    void beginGame(std::function<void()> onColourShown);
    /// The spin to the drawn lamp and animal, the special kind's show and the close-up with the multiplier, for the
    /// result now held by the room's data. A round whose result the room did not evaluate shows nothing.
    void runResult();
    /// Back to the far view, and the stage tidied for the next round. `onEnd` may be empty.
    void endTurn(std::function<void()> onEnd);

    void moveCameraFar();
    void moveCameraNear();

    /// For trying the wheel out: any touch spins it to lamp 0 and ring position 0.
    void useTouch();

    /// The result of the show that runs, or ran last.
    const FPPlaying::Result& shownResult() const { return mResult; }

private:
    void buildCamera();
    void buildPieces();
    void buildGuide();
    void listenForTaps(std::function<void()> onShowBetLayer);
    void preload();
    /// Adds a full-screen show over the whole game, with its corner at that point of the screen.
    void showOverGame(engine::Node* show, int zOrder, engine::Vec2 corner);

    void _beginRun();
    void _onRotateEnd();
    void _showResult();
    void _showCloseUp(int pay);
    void _showSpecialForeshow();
    void _showWinSpecial(int index);
    void _showResultTimes(int times);
    void _hideWinSpecial();
    void _hideResultTimes();
    void _onEffect();

    engine::Camera* mCamera = nullptr;
    FPMiddlePointer* mPointer = nullptr;
    FPLights* mLamps = nullptr;
    FPOuterRider* mRing = nullptr;
    FPBG* mBackdrop = nullptr;
    FPHistory* mHistory = nullptr;
    engine::WeakRef<FPBeastHD> mCloseUp;
    engine::WeakRef<BeginnerGuid> mGuide;
    std::function<void()> mOnResultShown;
    FPPlaying::Result mResult;
    engine::WeakRef<ResultTimes> mBadge;
    engine::WeakRef<engine::Sprite> mSpecialTitle;
    /// The ring position whose animal the show took away, until it comes back; -1 for none.
    int mHiddenPosition = -1;
    /// One of each close-up, so that no frame of a show waits for its file.
    std::vector<engine::Ref<engine::Node>> mPreloaded;
};
