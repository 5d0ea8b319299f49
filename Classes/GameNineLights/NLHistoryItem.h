/// One result in the nine-lights history strip: the animal in the colour of its cell, or the special of a lotus.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

struct NLHis;

class NLHistoryItem : public velk::MyNode {
public:
    /// `extra` is not shown. An entry that `canShow` refuses makes an empty tile.
    NLHistoryItem(int special, int extra, int cell);

    /// False for a special past the table or an animal cell off the ring: such an entry is left out.
    static bool canShow(int special, int cell);
    /// Null where `canShow` is false.
    static NLHistoryItem* make(const NLHis& entry);
};
