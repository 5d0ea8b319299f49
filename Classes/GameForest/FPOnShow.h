/// The light of the result's colour over the whole game, while the winner shows: it pulses, or for the beast in all
/// colours runs through the three colours. It goes by itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class FPOnShow : public velk::MyNode {
public:
    /// A colour other than 0 to 2 shows nothing.
    FPOnShow(int colour, bool animated, float duration);

    static std::string pictureOf(int colour);
};
