/// The items that the player owns, in the server's order.
#pragma once

#include "Data/CItemPair.h"
#include "Signal.h"

#include <deque>

struct BagMng {
    void init() { items.clear(); }

    std::deque<CItemPair> items;
    /// The items have changed. Whoever writes them says so.
    Signal<> changed;
};
