/*
 * Lays out a full-screen dialog and moves it in and out by sliding the whole layer by one screen
 * height. The constructor starts the layer below the screen and runs it up; closeMenu runs it down
 * and removes it by a timer of the same length. Touch input is switched off for the way down and
 * given back in onExitStarted.
 */
#include "Menu/MenuFullBase.h"

#include "Menu/DialogKit.h"
#include "engine/Stage.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuFullBase {
const SpriteInfo spBG{"image_menu_shared_menu_bg_full.png"};
const SpriteInfo spBottomBar{"image_menu_shared_bottom_bg.png", {}, Anchor::kBottom};
constexpr Vec2 posBack{-621, 329};
constexpr Vec2 posClose{620, 329};
constexpr Vec2 posTitle{0, 335};
} // namespace SrcMenuFullBase

namespace {

constexpr float kSlideSeconds = 0.15f;

} // namespace

MenuFullBase::MenuFullBase(bool backButton, int zOrder, int style)
{
    using namespace SrcMenuFullBase;

    mBackground = addChild(centred(LoadSprite(spBG)), zOrder);
    swallowTouches(mBackground);

    Menu* menu = addChild(CreateMenu(), zOrder);
    mBackButton = menu->addChild(centred(makeBackButton(posBack, [this] { onBack(); })));
    enableBackButton(backButton);
    menu->addChild(centred(makeCloseButton(posClose, [this] {
        if (onClose())
            closeMenu();
    })));

    mTitle = addChild(centred(makeDialogTitle("Windows", posTitle)), zOrder);
    if (style == kWithBottomBar)
        addChild(LoadSprite(spBottomBar))->setPosition(ccex::P::middle_bottom());

    setY(-ccex::P::height());
    run(moveTo(kSlideSeconds, {}));
}

void MenuFullBase::closeMenu()
{
    // Input comes back when the dialog leaves the scene, so one that is not in it must not take it away.
    mHoldsInput = isRunning();
    if (mHoldsInput)
        stage().setTouchEnabled(false);

    run(moveTo(kSlideSeconds, {0, -ccex::P::height()}));
    scheduleOnce("OnRemoveMe", kSlideSeconds, [this] { removeFromParent(); });
}

void MenuFullBase::onExitStarted()
{
    // The exchange clears the flag, so input is given back once for each time it was taken. A
    // dialog removed without closeMenu leaves the stage's setting alone.
    if (std::exchange(mHoldsInput, false))
        stage().setTouchEnabled(true);
}
