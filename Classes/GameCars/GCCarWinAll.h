/// The display of a result that pays every area: the four makes come on cycling through the colours, with the
/// colour-0 pay of each beneath when the areas pay their own pays.
#pragma once

#include "GameCars/GCCarParade.h"

class GCCarWinAll : public GCCarParade {
public:
    explicit GCCarWinAll(bool full);

private:
    bool mFull;
};
