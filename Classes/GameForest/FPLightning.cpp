/*
 * Builds the three strikes invisible and shrunk, then lets one repeating timer set them off in
 * array order. A strike's action first shakes the game layer and plays the thunder, then flashes
 * the picture in and out. The count of strikes begun picks the next picture and ends the timer.
 */
#include "GameForest/FPLightning.h"

#include "Audio.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Part/ShakeAction.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPLightning {
const SpriteInfo spStrikes[FPLightning::kStrikeCount] = {
    {"image_game_forest_special_lightning1.png", {667, 750}, Anchor::kTop},
    {"image_game_forest_special_lightning2.png", {447, 750}, Anchor::kTop},
    {"image_game_forest_special_lightning3.png", {887, 750}, Anchor::kTop},
};
constexpr float kRestScale = 0.6f;
constexpr float kShakeSeconds = 0.35f;
constexpr Vec2 kShakeStrength{0.8f, 1.2f};
constexpr const char* kThunder = "sound_forest_thunder.mp3";
} // namespace SrcFPLightning

using namespace SrcFPLightning;

FPLightning::FPLightning()
{
    for (int i = 0; i < kStrikeCount; ++i) {
        Sprite* strike = addChild(LoadSprite(spStrikes[i]));
        strike->setOpacity(0);
        strike->setScale(kRestScale);
        mStrikes[size_t(i)] = strike;
    }
    schedule("ShowLightning", kStrikeSeconds, [this] { _showLightning(); });
}

void FPLightning::_showLightning()
{
    if (mNext >= kStrikeCount)
        return;
    // The steps take 0.1 + 0.2 + 0.2 = 0.5 s, inside the 0.6 s between strikes, so one has faded
    // out before the next begins.
    mStrikes[size_t(mNext)]->run(sequence(
        call([] {
            if (GameScene* scene = GameScene::Get(); scene && scene->gameLayer())
                scene->gameLayer()->run(ShakeAction::create(kShakeSeconds, kShakeStrength));
            Audio::getInstance()->play(kThunder);
        }),
        spawn(scaleTo(0.1f, 0.95f), fadeTo(0.1f, 255)), scaleTo(0.2f, 1), spawn(scaleTo(0.2f, 0.8f), fadeTo(0.2f, 0))));
    if (++mNext == kStrikeCount)
        cancelTimer("ShowLightning");
}
