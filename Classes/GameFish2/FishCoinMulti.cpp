#include "GameFish2/FishCoinMulti.h"

#include "Audio.h"
#include "GameFish2/FishCoin.h"
#include "velk/Clock.h"
#include "velk/PerRun.h"

namespace {

constexpr int64_t kSoundGapSeconds = 2;
/// Wall seconds; every catch shares the gap for the whole run.
velk::PerRun<int64_t> lastCoinSoundTime;
/// After the coins appear; the last ones, far to the right, may not have arrived.
constexpr float kRemoveSeconds = 2.0f;

} // namespace

FishCoinMulti::FishCoinMulti(int type, int count, engine::Vec2 from, engine::Vec2 to)
    : type(type), count(count), from(from), to(to)
{
    scheduleOnce("OnShowCoin", kDelaySeconds, [this] { showCoins(); });
}

void FishCoinMulti::showCoins()
{
    const int64_t now = velk::Clock::wallSeconds();
    if (now - *lastCoinSoundTime >= kSoundGapSeconds) {
        *lastCoinSoundTime = now;
        Audio::getInstance()->play("sound_fish_coin.mp3");
    }
    for (int i = 0; i < count; ++i)
        addChild(new FishCoin(type, {from.x + kSpacing * float(i), from.y}, to));
    scheduleOnce("OnRemove", FishCoin::flightSeconds(from, to) + kRemoveSeconds, [this] { removeFromParent(); });
}
