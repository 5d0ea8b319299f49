/*
 * Runs one glint along a stack as a single chain of actions on a hidden sprite, whose last step
 * takes the whole node out of its parent.
 */
#include "GameRound/GSBetedEffect.h"

#include "Part/WidgetKit.h"
#include "shared/android/Random.h"

namespace SrcGSBetedEffect {
const SpriteInfo spGlint{"image_gs_bet_coin_effect.png", {}, Anchor::kBottom};
constexpr float kMostWait = 0.3f;
constexpr float kSlideSeconds = 0.3f;
} // namespace SrcGSBetedEffect

GSBetedEffect::GSBetedEffect(Vec2 from, Vec2 to)
{
    using namespace SrcGSBetedEffect;

    Sprite* glint = hidden(placed(LoadSprite(spGlint), from));
    // The random share of the wait keeps glints started at even intervals from looking regular.
    const float wait = Zorv::GetRandom()->nextFloat() * kMostWait;
    glint->run(sequence(delay(wait), show(), moveTo(kSlideSeconds, to), call([this] { removeFromParent(); })));
    addChild(glint);
}
