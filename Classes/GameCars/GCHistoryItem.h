/// One result in the car game's history strip, drawn from its kind, value and first ring position.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

struct GCHis;

class GCHistoryItem : public velk::MyNode {
public:
    GCHistoryItem(int kind, int value, int position);

    /// False for a first position off the ring or a train longer than the ring: such an entry is left out.
    static bool canShow(int kind, int value, int position);
    /// Null where `canShow` is false.
    static GCHistoryItem* make(const GCHis& entry);
};
