#include "GameFish2/FishCoin.h"

#include "GameFish2/FishDraw.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace SrcFishCoin {
const std::array<AnimationInfo, 2> aniCoins{{
    {"image_game_fish_coin_g.png", 10, 1, 0, true},
    {"image_game_fish_coin_s.png", 10, 1, 0, true},
}};
} // namespace SrcFishCoin

namespace {

/// Each coin spins at its own pace, between these many frames a second.
constexpr uint32_t kSlowestFps = 15;
constexpr uint32_t kFpsRange = 15;
/// After it arrives.
constexpr float kRemoveSeconds = 1.6f;
constexpr float kPauseSeconds = 0.5f;

/// Up and down, each pair lower and quicker than the one before.
Action bounces()
{
    struct Hop {
        float height, seconds;
    };
    constexpr Hop hops[] = {{40, 0.2f}, {20, 0.17f}, {10, 0.15f}};
    std::vector<Action> steps;
    for (const Hop& hop : hops) {
        steps.push_back(moveBy(hop.seconds, {0, hop.height}).eased(ease::sineOut()));
        steps.push_back(moveBy(hop.seconds, {0, -hop.height}).eased(ease::sineIn()));
    }
    return sequence(std::move(steps));
}

} // namespace

float FishCoin::flightSeconds(Vec2 from, Vec2 to)
{
    return (to - from).length() / kFlightSpeed;
}

FishCoin::FishCoin(int type, Vec2 from, Vec2 to)
{
    AnimationInfo sheet = SrcFishCoin::aniCoins[size_t(std::clamp(type, 0, 1))];
    sheet.delay = 1.0f / float(kSlowestFps + FishDraw::next() % kFpsRange);
    Sprite* coin = addChild(LoadSprite(sheet));
    coin->run(forever(animate(LoadAnimation(sheet))));

    const float flight = flightSeconds(from, to);
    setPosition(from);
    run(sequence(bounces(), delay(kPauseSeconds), moveTo(flight, to)));
    scheduleOnce("OnRemove", flight + kRemoveSeconds, [this] { removeFromParent(); });
}
