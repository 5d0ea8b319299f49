#include "GameFish2/FishShootState.h"

#include "shared/android/Random.h"

namespace {

constexpr int kModes = 3;
constexpr float kBaseWidth = 1334;
constexpr float kMiddleHeight = 375;

} // namespace

void FishShootState::reset()
{
    velk::Random& random = *Zorv::GetRandom();
    mode = int(random.next() % kModes);
    leaving = false;
    bursting = false;
    timer = 0;
    shotsFired = burstLength = 0;
    const double u = double(random.next()) / 4294967296.0;
    // Half a screen past either edge, so that some robots aim where no fish is yet.
    target = {float(2 * kBaseWidth * u - kBaseWidth / 2), kMiddleHeight};
    lockedFish.reset();
}
