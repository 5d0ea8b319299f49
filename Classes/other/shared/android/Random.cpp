#include "shared/android/Random.h"

#include "velk/Seed.h"

velk::Random* Zorv::GetRandom()
{
    static velk::Random random(velk::Seed::value());
    return &random;
}
