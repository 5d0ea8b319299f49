/*
 * Shows the new level on a pulsing badge with a line of text and an OK button. The button runs the
 * same onClose as the dialog's own closing, so either way leads on to the level gifts.
 */
#include "Menu/MenuLevelUp.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Part/WidgetKit.h"
#include "Screens.h"

namespace SrcMenuLevelUp {
const LabelSystemInfo lbLevelUp{32, {255, 255, 255}, {0, -22}};
/// Within the narrow frame, whose text may take two lines.
constexpr float levelUpWidth = 500;
const SpriteInfo spLevel{"image_prop_level.png", {0, 117}};
const LabelAtlasInfo lbLevelNum{"image_num_num_4.png", '0', 10, {40, 38}};
constexpr float levelScale = 1.6f;
constexpr float levelPulse = 2;
constexpr unsigned pulses = 3;
constexpr float levelNumberScale = 0.6f;
constexpr Vec2 posGiftOK{0, -254};
} // namespace SrcMenuLevelUp

MenuLevelUp::MenuLevelUp(int level) : MenuFatBase(true, 0)
{
    using namespace SrcMenuLevelUp;
    setTitle(TextMng::get("Tip"));
    addChild(centred(LoadLabel(lbLevelUp, TextMng::getFmt("AlertOnLevelUp_D_D", level, level))))
        ->setWrapWidth(levelUpWidth);
    Sprite* badge = addChild(scaled(centred(LoadSprite(spLevel)), levelScale));
    // The digits are a child of the badge and pulse with it: at rest they show at 0.6 times 1.6,
    // or 0.96 of their size.
    badge->addChild(scaled(LoadLabel(lbLevelNum, std::to_string(level)), levelNumberScale));
    // Three beats of 0.39 seconds each. Every beat ends at levelScale, so the badge comes to rest
    // at the size it started with.
    badge->run(repeat(sequence(scaleTo(0.25f, levelPulse), scaleTo(0.14f, levelScale)), pulses));
    addChild(makeDialogButton(TextMng::get("OK"), ccex::P::middle(posGiftOK), withPressSound([this] { onClose(); })));
}

bool MenuLevelUp::onClose()
{
    // Opened before the removal, which may free this dialog.
    Screens::openLevelGift();
    removeFromParent();
    return false;
}
