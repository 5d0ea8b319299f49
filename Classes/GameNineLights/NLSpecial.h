/// The banner of a special result: the special's title pops into place, and for most specials its multiplier or count
/// under it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class NLSpecial : public velk::MyNode {
public:
    static constexpr int kKindCount = 9;

    /// `times` is the result's extra value. A kind past the table shows no title.
    NLSpecial(int kind, int times);

    /// Whether the kind shows a number for that value.
    static bool showsNumber(int kind, int times);
    static const char* title(int kind);
};
