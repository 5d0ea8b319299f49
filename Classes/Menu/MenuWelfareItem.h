/// One reward of a welfare gift: a tile in its own colour with the item and its count.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MenuWelfareItem : public velk::MyNode {
public:
    /// `index` 0 to 3 picks the tile's colour.
    MenuWelfareItem(int index, int itemId, int64_t count);
};
