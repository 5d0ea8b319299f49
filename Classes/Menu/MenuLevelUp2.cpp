/*
 * Plays the level-up show: a pulsing title with its sound, a turning glow, and digits that shrink
 * into place. The animations need no further control and run until the popup is removed. The OK
 * button is the way out built here, and it takes the popup down before telling the caller.
 */
#include "Menu/MenuLevelUp2.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Part/WidgetKit.h"

#include <utility>

namespace SrcMenuLevelUp2 {
const SpriteInfo spBackground{"menu_level_bg.png"};
const SpriteInfo spTitle{"menu_level_title.png", {0, 175}};
constexpr float titlePulse = 1.2f;
const ButtonInfo3 btOK{"image_menu_shared_bt_switch.png", 3, {0, -155}};
constexpr int okFontSize = 24;
constexpr uint32_t okTextRgba = 0x000000FF;
const LabelSystemSimInfo lbCongratulation{36, {0, 75}};
const SpriteInfo spGlow{"image_num_num_glow_bg.png", {0, -25}};
constexpr float glowTurnPerSecond = 12000;
const LabelAtlasInfo lbLevel{"image_num_num_14.png", '0', 10, {0, -25}};
constexpr float levelStartScale = 5;
constexpr float levelScale = 2;
} // namespace SrcMenuLevelUp2

MenuLevelUp2::MenuLevelUp2(int level, std::function<void()> onClosed) : mOnClosed(std::move(onClosed))
{
    using namespace SrcMenuLevelUp2;
    swallowTouches(addChild(centred(LoadSprite(spBackground))));
    Sprite* title = addChild(centred(LoadSprite(spTitle)));
    // One round lasts 1.8 seconds: half a second to grow, 0.3 to shrink and one of rest. The sound
    // is part of the loop, so it plays again at each peak for as long as the popup is open.
    title->run(forever(sequence(scaleTo(0.5f, titlePulse), call([] { Audio::getInstance()->play("levelup.mp3"); }),
                                scaleTo(0.3f, 1), delay(1))));

    auto* ok = addChild(new TextButton(
        btOK, TextMng::get("OK"), okFontSize,
        [this] {
            // Taken first: the removal may free the popup.
            std::function<void()> closed = std::move(mOnClosed);
            removeFromParent();
            if (closed)
                closed();
        },
        okTextRgba));
    ok->setPosition(ccex::P::middle(btOK.position));
    addChild(centred(LoadLabel(lbCongratulation, TextMng::get("LevelUpCongratulations"))));
    buildLevel(level);
}

// Adds the glow first, so that the digits, which share its position, are drawn over it.
void MenuLevelUp2::buildLevel(int level)
{
    using namespace SrcMenuLevelUp2;
    addChild(centred(LoadSprite(spGlow)))->run(forever(rotateBy(1, glowTurnPerSecond)));
    // The digits start at five times their size and drop to twice within half a second. The easing
    // makes them start slowly and land fast.
    StripLabel* digits = addChild(scaled(centred(LoadLabel(lbLevel, std::to_string(level))), levelStartScale));
    digits->run(scaleTo(0.5f, levelScale).eased(ease::in(2)));
}
