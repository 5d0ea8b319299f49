/// The display of one car in all colours: three cars of that make come on, each with its pay beneath.
#pragma once

#include "GameCars/GCCarParade.h"

class GCCarBig3 : public GCCarParade {
public:
    explicit GCCarBig3(int carKind);

private:
    int mCarKind;
};
