/// The reel in the water-margin machine's window: still at rest, spinning for three seconds once selected, then
/// gliding to a stop on a symbol.
#pragma once

#include "engine/Shapes.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <deque>

class GameEntryShuihuSpin : public velk::MyNode {
public:
    static constexpr float kSpinSeconds = 3;
    /// The distance between two symbols on the reel.
    static constexpr float kPitch = 49;
    /// Per frame, not per second: at 30 frames a second the reel runs 900 units a second.
    static constexpr float kStep = 30;
    static constexpr float kGlideSpeed = 900;

    GameEntryShuihuSpin();

    void startAct();
    void stopAct();

    void update(float seconds) override;

    /// The symbols in the window's column, lowest first.
    const std::deque<engine::Sprite*>& symbols() const { return mSymbols; }

private:
    void addSymbol(float y, int strip);
    void glideToRest();
    void clearSymbols();

    engine::Sprite* mRest;
    engine::ClipNode* mClip;
    std::deque<engine::Sprite*> mSymbols;
    int mCounter = 0;
    float mElapsed = 0;
};
