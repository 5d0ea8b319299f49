/// One past result of the forest party: the winning beast on its colour's disc; for the beast in all colours three
/// discs in a triangle, for all beasts of a colour four in a square, and for a double pay the disc with its mark.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <cstdint>

class FPHistoryItem : public velk::MyNode {
public:
    /// A history code: kind, beast and colour.
    explicit FPHistoryItem(uint8_t code);
};
