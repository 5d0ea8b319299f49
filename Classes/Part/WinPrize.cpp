/*
 * Pops up the congratulation and its shine, then the prize with the player's number, and at last
 * shrinks away. Two timers drive the steps, and touches are swallowed meanwhile.
 */
#include "Part/WinPrize.h"

#include "Audio.h"
#include "Menu/DialogKit.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace Src {
const SpriteInfo spCongratulation{"image_game_onwin_congri.png", {788, 589}};
const SpriteInfo spPrize{"image_game_onwin_prize.png", {788, 321}};
const SpriteInfo spShine{"image_game_onwin_shine.png", {788, 321}};
const LabelAtlasInfo lbNumber{"image_num_num_10.png", '0', 10, {788, 310}};
} // namespace Src

WinPrize::WinPrize(int number)
{
    // Takes 0.5 seconds in all, so the prize, due at 0.6, appears once this has settled.
    const Action pop = sequence(scaleTo(0.2f, 1.3f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1));
    // The turning lasts 5 seconds, longer than the 2.75 that the badge stays, so it never stops in
    // view.
    addChild(scaled(LoadSprite(Src::spShine), 0))->run(spawn(pop, repeat(rotateBy(0.5f, 30), 10)));
    addChild(scaled(LoadSprite(Src::spCongratulation), 0))->run(pop);
    mPrize = addChild(scaled(LoadSprite(Src::spPrize), 0));
    mNumber = addChild(scaled(LoadLabel(Src::lbNumber, velk::NumToString(number)), 0));

    Audio::getInstance()->play("sound_effect_duang2.mp3");
    scheduleOnce("ShowPrize", 0.6f, [this] { showPrize(); });
    swallowTouches(this);
}

void WinPrize::showPrize()
{
    Audio::getInstance()->play("sound_effect_duang.mp3");
    mPrize->run(sequence(scaleTo(0.15f, 1.2f), scaleTo(0.1f, 1)));
    // Grows along with the prize but settles at 1.3, not 1.
    mNumber->run(sequence(scaleTo(0.15f, 1.5f), scaleTo(0.1f, 1.3f)));
    // The removal is part of the sequence, so that it waits for the shrinking.
    scheduleOnce("OnRemove", 2, [this] { run(sequence(scaleTo(0.15f, 0), removeSelf())); });
}
