/*
 * Runs the timer that the derived displays share, calling back with the next car's index.
 */
#include "GameCars/GCCarParade.h"

#include "GameCars/GCCarShow.h"

GCCarParade::GCCarParade(const char* timerName, float interval, int cars)
    : MyNode3D(GCCarShow::kCameraMask), mTimerName(timerName), mInterval(interval), mCars(cars)
{
    setPosition3D({0, GCCarShow::kDisplayY, 0});
}

void GCCarParade::start(std::function<void(int)> showCar)
{
    // With three cars, ticks 1 to 3 show them, and tick 4 stops the timer and starts the wait.
    schedule(mTimerName, mInterval, [this, showCar = std::move(showCar)] {
        if (mCount < mCars) {
            showCar(mCount++);
            return;
        }
        cancelTimer(mTimerName);
        scheduleOnce("Remove", kStaySeconds, [this] { removeFromParent(); });
    });
}
