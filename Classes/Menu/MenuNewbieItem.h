/// One pack of the newbie offer: its picture, what it gives, and a button with its price.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

struct CShopData;

class MenuNewbieItem : public velk::MyNode {
public:
    /// The fourth pack, at `kBigPack`, is the large one. `callback` is kept for callers that need it, and unused.
    MenuNewbieItem(std::function<void()> callback, const CShopData& pack, int index);

    static constexpr int kBigPack = 3;

private:
    void buildBigPack(engine::Label* text, engine::Node* value);
};
