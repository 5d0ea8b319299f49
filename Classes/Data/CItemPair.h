/// An item and its count: what every reward, bag entry, attachment and pack is made of.
#pragma once

#include <cstdint>

struct CItemPair {
    /// The built-in ones are named by BuiltInItem, in Protocol/Records.h.
    int id = 0;
    int64_t count = 0;

    bool operator==(const CItemPair&) const = default;
};
