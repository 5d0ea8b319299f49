/// One of the sixteen lights of the inner ring, with the special it stands for.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

namespace engine {
class Sprite;
}

class NLRoundInnerLight : public velk::MyNode {
public:
    explicit NLRoundInnerLight(int index);

    /// Lights up and fades to half over that long, then goes dark.
    void fade(float seconds);
    void setOn(bool on);

    int special() const { return mSpecial; }
    engine::Sprite* overlay() const { return mOverlay; }

private:
    int mSpecial = 0;
    engine::Sprite* mOverlay = nullptr;
};
