/// One cell of the store's grid: its button, and what the pack at that place gives and costs.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

struct CShopData;

class MenuStoreItem : public velk::MyNode {
public:
    /// `pack` is null for a place without a pack, which shows only its button and icon.
    MenuStoreItem(std::function<void()> onBuy, int index, const CShopData* pack);
    /// Does nothing when the cell has no double mark.
    void removeFirstBuyFlag();

private:
    void buildContents(const CShopData& pack);
    void buildBadge(int badge);

    engine::Node* mDoubleMark = nullptr;
};
