/*
 * Sets up the whole jackpot show in the constructor: board, flash, counting number, stars and
 * bell. A timer then removes the node, and leaving the scene stops the bell.
 */
#include "Part/WinJp.h"

#include "Audio.h"
#include "Part/ActiveNumber.h"
#include "Part/WidgetKit.h"
#include "engine/Particles.h"

namespace Src {
constexpr Vec2 posJackpot{840, 356};
const SpriteInfo spBoard{"image_gs_round_jp_bg.png", posJackpot};
const LabelAtlasInfo lbAmount{"image_num_num_4.png", '0', 10, posJackpot};
} // namespace Src

WinJp::WinJp(int64_t amount, float seconds)
{
    addChild(LoadSprite(Src::spBoard));
    Sprite* flash = addChild(LoadSprite(Src::spBoard));
    flash->setBlend(kAdditiveBlend);
    // A second copy of the board grows to three times its size while it fades.
    flash->run(spawn(fadeOut(1), scaleTo(1, 3)));

    // Counting gets 0.6 of the time: of 5 seconds, 3 count and 2 show the final amount.
    addChild(new ActiveNumber(Src::lbAmount, 0, 0))->setNumberActive(amount, 0.6f * seconds, true);

    Emitter& stars = addChild(placed(new Particles("spinning_stars.plist"), Src::posJackpot))->emitter();
    stars.rate = 200;
    stars.source.variance = BasePoint::kMiddle;

    mBellId = Audio::getInstance()->play("sound_bell.mp3", true);
    scheduleOnce("END", seconds, [this] { removeFromParent(); });
}

void WinJp::onExitStarted()
{
    Audio::getInstance()->stop(unsigned(mBellId));
}
