/// The small badge of a special result that stays in a corner while the light runs: its title and its number.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

namespace engine {
class Sprite;
class StripLabel;
} // namespace engine

class GCWinSpecialLit : public velk::MyNode {
public:
    /// Starts in the middle of the screen and moves to its corner.
    GCWinSpecialLit(int type, int value);

    /// Re-dresses the badge and moves it again.
    void set(int type, int value);

private:
    engine::Sprite* mTitle = nullptr;
    engine::StripLabel* mNumber = nullptr;
};
