/*
 * Builds a button over an endlessly turning halo, which plays a sound and opens the full-board
 * collection when pressed.
 */
#include "Lobby/DragonHeadItem.h"

#include "Audio.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcDragonHeadItem {
const SpriteInfo spBackground{"image_game_shuihu_casino_dragon_head_bg.png"};
const SpriteInfo spHalo{"image_game_shuihu_casino_dragon_head_halo.png"};
const ButtonInfo3 btResting{"image_game_shuihu_casino_dragon_head_bt1.png", 2};
const ButtonInfo3 btLit{"image_game_shuihu_casino_dragon_head_bt2.png", 2};
constexpr float kHaloDegreesPerSecond = 180;
} // namespace SrcDragonHeadItem

DragonHeadItem::DragonHeadItem(int state)
{
    using namespace SrcDragonHeadItem;

    addChild(LoadSprite(spBackground));
    // Each round lasts one second and turns by 180 degrees, so the halo comes full circle every
    // two seconds.
    addChild(LoadSprite(spHalo))->run(forever(rotateBy(1, kHaloDegreesPerSecond)));
    Menu* menu = addChild(CreateMenu());
    // The state is read here and not kept, so this choice of picture is made once for each item.
    mButton = menu->addChild(LoadButton(state == 0 ? btResting : btLit));
    mButton->setCallback([] {
        Audio::getInstance()->play("sound_sh_button.mp3");
        Screens::openFullWin();
    });
}
