/*
 * Makes coins that spin while they fly straight to a target. CoinFlyMulti cuts the sheet once and
 * hands it to each CoinFly that its timer adds; spinCoin gives each coin its pace and first frame.
 */
#include "Part/CoinFly.h"

#include "Part/WidgetKit.h"
#include "shared/android/Random.h"
#include "velk/RandomLFSR.h"

#include <algorithm>

namespace {

constexpr float kStreamInterval = 0.05f;

engine::Animation coinSheet()
{
    return LoadAnimation(Src::aniCoin);
}

} // namespace

Action spinCoin(const Animation& sheet)
{
    // Starts have a generator of their own, so that the coins' looks take nothing from the game's draws.
    static velk::Random starts(velk::Seed::value());
    Animation spin = sheet;
    // Between 10 and 49 frames a second.
    spin.frameDelay = 1 / float(10 + Zorv::GetRandom()->nextBelow(40));
    // Rotating the list changes the first frame and keeps the order of the spin.
    if (!spin.frames.empty())
        std::ranges::rotate(spin.frames, spin.frames.begin() + starts.nextBelow(uint32_t(spin.frames.size())));
    return repeat(animate(std::move(spin)), 10);
}

Action spinCoin()
{
    return spinCoin(coinSheet());
}

CoinFly::CoinFly(Vec2 from, Vec2 to, float scale) : CoinFly(from, to, scale, coinSheet()) {}

CoinFly::CoinFly(Vec2 from, Vec2 to, float scale, const Animation& sheet)
{
    Sprite* coin = addChild(scaled(placed(new Sprite(sheet.frames.at(0)), from), scale));
    coin->run(spawn(spinCoin(sheet), moveTo(0.5f, to)));
    coin->setRotation(float(Zorv::GetRandom()->nextBelow(360)));
    // Slightly longer than the flight of 0.5 seconds, so the coin arrives first.
    scheduleOnce("END", 0.6f, [this] { removeFromParent(); });
}

CoinFlyMulti::CoinFlyMulti(Vec2 from, Vec2 to, int count, float scale, float delay) : mSheet(coinSheet())
{
    const auto repeats = uint32_t(std::max(count, 0));
    schedule("ADD", Timing{kStreamInterval, repeats, delay},
             [=, this] { addChild(new CoinFly(from, to, scale, mSheet)); });
    // With a count of 20 the last coin starts 1 second after the delay; the extra second lets it
    // land before its parent goes.
    scheduleOnce("END", float(repeats) * kStreamInterval + 1 + delay, [this] { removeFromParent(); });
}
