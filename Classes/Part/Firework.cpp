/*
 * Tries for a burst every 1.5 seconds after a random first wait; one try in three succeeds and
 * replaces the previous burst.
 */
#include "Part/Firework.h"

#include "Part/WidgetKit.h"
#include "engine/Particles.h"
#include "shared/android/Random.h"

namespace {

constexpr float kInterval = 1.5f;
constexpr uint32_t kTriesPerBurst = 3;

} // namespace

Firework::Firework()
{
    schedule("GEN", Timing{kInterval, kEndless, Zorv::GetRandom()->nextFloat()}, [this] {
        if (Zorv::GetRandom()->nextBelow(kTriesPerBurst) != 0)
            return;
        removeAllChildren();
        addChild(placed(new Particles("firework.plist"), {}));
    });
}
