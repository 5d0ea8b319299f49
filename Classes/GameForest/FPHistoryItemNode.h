/// A beast on the disc of a colour, the piece that the forest party's history icons are made of.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class FPHistoryItemNode : public velk::MyNode {
public:
    /// Any colour and beast: they count round the game's three colours and four beasts.
    FPHistoryItemNode(int colour, int beast);
};
