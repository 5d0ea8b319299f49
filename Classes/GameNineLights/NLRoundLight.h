/// One cell of the nine-lights ring: a plate in its colour with its animal or lotus on it, and a lit overlay that the
/// running light flashes and the shows keep on.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

namespace engine {
class Sprite;
}

class NLRoundLight : public velk::MyNode {
public:
    /// The cell's plate, placed on the ring.
    explicit NLRoundLight(int cell);

    void setOn(bool on);
    /// Flashes the overlay, which fades for that long and then shows whether the cell is on.
    void act(float fade);
    /// Blinks 6 times in 2 s.
    void win();

    static engine::Vec2 ringPlace(int cell);

    int cell() const { return mCell; }
    int kind() const { return mKind; }
    int colour() const { return mColour; }
    bool isOn() const { return mOn; }
    engine::Sprite* overlay() const { return mOverlay; }

private:
    engine::Sprite* mOverlay = nullptr;
    int mCell = 0;
    int mKind = 0;
    int mColour = 0;
    bool mOn = false;
};
