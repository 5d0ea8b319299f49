/*
 * Shows a text on a panel that swallows touches, and closes on its button or, when a time is
 * given, by itself. ShowTips without a time passes kUntilPressed, which is below 0 and so starts
 * no timer.
 */
#include "Menu/MenuTips.h"

#include "Config/TextMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuTips {
const SpriteInfo spBG{"image_menu_shared_menu_bg_tips.png"};
const LabelSystemInfo tipsLbInfo{28, kWhite, {0, 31}};
constexpr Vec2 posOk{0, -75};
constexpr float kTextWidth = 500;
} // namespace SrcMenuTips

bool MenuTips::ShowTips(const std::string& text, Callback callback)
{
    return ShowTips(text, kUntilPressed, std::move(callback));
}

bool MenuTips::ShowTips(const std::string& text, float seconds, Callback callback)
{
    // The scene is tested first, so without one the dialog is not even created.
    return GameScene::Get() && GameScene::ShowMenu(new MenuTips(text, seconds, std::move(callback)));
}

MenuTips::MenuTips(const std::string& text, float seconds, Callback callback)
{
    using namespace SrcMenuTips;

    swallowTouches(addChild(centred(LoadSprite(spBG))));
    mLabel = addChild(centred(LoadLabel(tipsLbInfo, text)));
    mLabel->setWrapWidth(kTextWidth);
    addChild(centred(makeDialogButton(TextMng::get("Okay"), posOk, thenClose(this, callback))));

    if (seconds > 0) {
        scheduleOnce("END", seconds, [this, callback] {
            // Calling an empty std::function would throw.
            if (callback)
                callback();
            closeMenu();
        });
    }
}
