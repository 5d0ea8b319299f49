/*
 * Draws a picture and, over it, two glow sprites clipped to the same picture's shape, so the light
 * stays within its outline. startAct shows the glows and loops their sweeps on the part's own
 * node, and stopAct ends the loop and hides them. The subclasses supply nothing but a set of
 * pictures.
 */
#include "Lobby/GameEntryShine.h"

#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryShine {
const GameEntryShine::Pictures kShuihuLogo{"image_entry_shuihu_sh_logo.png", "image_entry_shuihu_sh_glow.png"};
const GameEntryShine::Pictures kYZMLogo{
    "image_entry_yangzhoumeng_yzm_logo.png", "image_entry_yangzhoumeng_yzm_glow.png", 255, {5, 0}};
const GameEntryShine::Pictures kYZMBaffle{"image_entry_yangzhoumeng_yzm_baffle.png",
                                          "image_entry_yangzhoumeng_yzm_baffleglow.png", 100};

constexpr float kStencilThreshold = 0.8f;
constexpr float kSweepFrom = -150;
constexpr float kSweepTo = 150;
// Two bands of different speeds, both once in each 1.2 s.
constexpr float kSlowSweep = 1;
// Sweep and pause must give both bands the same total, 1 + 0.2 = 0.4 + 0.8, or the shorter one
// would wait at the end of each round.
constexpr float kSlowPause = 0.2f;
constexpr float kFastSweep = 0.4f;
constexpr float kFastPause = 0.8f;
} // namespace SrcGameEntryShine

using namespace SrcGameEntryShine;

namespace {

/// Moves the glow across, from the part's node, so that stopping the part stops it.
Action sweep(Sprite* glow, float seconds)
{
    // Linear in t: t = 0.5 puts the glow at x 0, the middle of its 300-unit path.
    return tween(seconds, [glow](float t) { glow->setPosition({kSweepFrom + (kSweepTo - kSweepFrom) * t, 0}); });
}

} // namespace

GameEntryShine::GameEntryShine(const Pictures& pictures)
{
    addChild(LoadSprite(SpriteInfo{pictures.picture, pictures.offset}));
    // The stencil is a second copy of the picture at the same offset; if the two offsets differed,
    // the light would spill past the visible edge.
    auto* clip = addChild(new ClipNode(LoadSprite(SpriteInfo{pictures.picture, pictures.offset}), kStencilThreshold));
    for (Sprite*& glow : mGlows) {
        glow = clip->addChild(LoadSprite(SpriteInfo{pictures.glow}));
        glow->setOpacity(pictures.glowOpacity);
        glow->setVisible(false);
    }
}

// Adds a new loop without clearing an earlier one, so stopAct belongs between two calls.
void GameEntryShine::startAct()
{
    auto [slow, fast] = mGlows;
    slow->setVisible(true);
    fast->setVisible(true);
    // Both glows end a round on the right, so each round first puts them back at the left edge.
    run(forever(sequence(call([slow, fast] {
                             slow->setX(kSweepFrom);
                             fast->setX(kSweepFrom);
                         }),
                         spawn(sequence(sweep(slow, kSlowSweep), delay(kSlowPause)),
                               sequence(sweep(fast, kFastSweep), delay(kFastPause))))));
}

void GameEntryShine::stopAct()
{
    stopAllActions();
    for (Sprite* glow : mGlows)
        glow->setVisible(false);
}

GameEntryShuihuLogo::GameEntryShuihuLogo() : GameEntryShine(kShuihuLogo) {}
GameEntryYZMLogo::GameEntryYZMLogo() : GameEntryShine(kYZMLogo) {}
GameEntryYZMBaffle::GameEntryYZMBaffle() : GameEntryShine(kYZMBaffle) {}
