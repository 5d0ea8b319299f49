#include "GameFish2/FishShootState.h"

#include "GameFish2/FishDraw.h"

namespace {

constexpr int kModes = 3;
constexpr float kBaseWidth = 1334;
constexpr float kMiddleHeight = 375;

} // namespace

void FishShootState::reset()
{
    mode = int(FishDraw::next() % kModes);
    leaving = false;
    bursting = false;
    timer = 0;
    shotsFired = burstLength = 0;
    const double u = FishDraw::unit();
    // Half a screen past either edge, so that some robots aim where no fish is yet.
    target = {float(2 * kBaseWidth * u - kBaseWidth / 2), kMiddleHeight};
    lockedFish.reset();
}
