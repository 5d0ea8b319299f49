/// The jackpot's rolling number.
#pragma once

#include "Part/ActiveNumber.h"

class DNJPNum : public velk::MyNode {
public:
    DNJPNum();

    ActiveNumber* number() const { return mNumber; }

private:
    // Set once, in the constructor, to a child of this node.
    ActiveNumber* mNumber;
};
