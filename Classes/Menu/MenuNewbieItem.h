/// One pack of the newbie offer: its picture, what it gives, and a button with its price.
#pragma once

#include "Data/ShopItemMng.h"
#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class TextButton;

class MenuNewbieItem : public velk::MyNode {
public:
    /// The fourth pack, at `kBigPack`, is the large one. `callback` is kept for callers that need it, and unused.
    MenuNewbieItem(std::function<void()> callback, const CShopData& pack, int index);

    /// For sale, the button buys the pack; otherwise it is greyed, and a tap says why.
    void showOffer(NewbieOffer offer);
    bool isForSale() const { return mForSale; }

    static constexpr int kBigPack = 3;

private:
    void buildBigPack(engine::Label* text, engine::Node* value);

    TextButton* mBuy;
    int mShopIndex;
    bool mForSale = false;
};
