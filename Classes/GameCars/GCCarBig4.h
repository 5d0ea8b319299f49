/// The display of one colour on every car: the four makes come on in that colour, each with its pay beneath.
#pragma once

#include "GameCars/GCCarParade.h"

class GCCarBig4 : public GCCarParade {
public:
    explicit GCCarBig4(int colour);

private:
    int mColor;
};
