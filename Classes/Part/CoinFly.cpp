#include "Part/CoinFly.h"

#include "Part/WidgetKit.h"
#include "shared/android/Random.h"

namespace {

constexpr float kStreamInterval = 0.05f;

} // namespace

Action spinCoin()
{
    AnimationInfo sheet = Src::aniCoin;
    sheet.delay = 1 / float(10 + Zorv::GetRandom()->nextBelow(40));
    return repeat(animate(LoadAnimation(sheet, true)), 10);
}

CoinFly::CoinFly(Vec2 from, Vec2 to, float scale)
{
    Sprite* coin = addChild(scaled(placed(LoadSprite(Src::aniCoin), from), scale));
    coin->run(spawn(spinCoin(), moveTo(0.5f, to)));
    coin->setRotation(float(Zorv::GetRandom()->nextBelow(360)));
    scheduleOnce("END", 0.6f, [this] { removeFromParent(); });
}

CoinFlyMulti::CoinFlyMulti(Vec2 from, Vec2 to, int count, float scale, float delay)
{
    const auto repeats = uint32_t(std::max(count, 0));
    schedule("ADD", Timing{kStreamInterval, repeats, delay}, [=, this] { addChild(new CoinFly(from, to, scale)); });
    scheduleOnce("END", float(repeats) * kStreamInterval + 1 + delay, [this] { removeFromParent(); });
}
