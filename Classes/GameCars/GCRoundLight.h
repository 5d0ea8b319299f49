/// One lamp of the car wheel: a lamp in its position's colour with the make's emblem on it. At rest it shows its
/// resting look; the light passing shows the other one.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

namespace engine {
class Sprite;
}

class GCRoundLight : public velk::MyNode {
public:
    /// The lamp of that ring position, placed there.
    explicit GCRoundLight(int position);

    /// Shows the active look now and, when the seconds are above 0, the resting look again after them.
    void act(float seconds);
    void setOn(bool on);
    /// Stops the lamp's blinking and shows the off look.
    void reset();
    /// Blinks for about 4 s, ending lit.
    void win();

    /// Where the lamp stands on the ring, and where it flies to while the winners are shown.
    static engine::Vec2 ringPlace(int position);
    /// Lamps of the side columns fly `sideMargin` further, to leave a screen wider than the wheel.
    static engine::Vec2 spreadPlace(int position, float sideMargin = 0);

    int ringPosition() const { return mPosition; }
    int color() const { return mColor; }
    int carKind() const { return mCarKind; }

private:
    void showLook(bool lit);

    engine::Sprite* mLamp = nullptr;
    int mPosition = 0;
    int mColor = 0;
    int mCarKind = 0;
    bool mOn = false;
};
