/// An item on a tile, with its count and name.
#pragma once

#include "Data/CItemPair.h"
#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class ItemProp : public velk::MyNode {
public:
    ItemProp(CItemPair item, bool withName);
    /// The icon is a silent button. The callback may be empty.
    ItemProp(CItemPair item, std::function<void()> onTouch, bool withGlow);

    void setItemCount(uint64_t count);
    engine::Label* count() const { return mCount; }

private:
    void buildTexts(CItemPair item, bool withName);

    engine::Label* mCount = nullptr;
};
