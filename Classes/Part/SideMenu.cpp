/*
 * Keeps the panel, the arrow and the buttons under one node and slides that node to open or close.
 * The arrow and a touch on the panel both end in slide, which checks mOpen and ignores a request
 * for the state it is already in. Whether mayLeave was given decides the last button.
 */
#include "Part/SideMenu.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Global.h"
#include "Part/TextButton.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace Src {
const ButtonInfo3 btSound{"image_lobby_side_music.png", 2, {79, 135.5}};
const ButtonInfo3 btHelp{"image_lobby_side_help.png", 2, {79, 46.5}};
const ButtonInfo3 btSupport{"image_lobby_side_support.png", 2, {79, -46.5}};
const ButtonInfo3 btAnnouncement{"image_lobby_side_notice.png", 2, {79, -135.5}};
// Shares its place with btAnnouncement, since a menu builds only one of the two.
const ButtonInfo3 btLeave{"image_lobby_side_back.png", 2, {79, -135.5}};
const ButtonInfo3 btArrowClosed{"image_menu_shared_side_menu_arrow.png", 2};
const ButtonInfo3 btArrowOpen{"image_menu_shared_side_menu_arrow2.png", 2};
const SpriteInfo spPanel{"image_menu_shared_side_menu_bg.png", {78, 0}};
} // namespace Src

namespace {

constexpr float kTabInset = 31;
constexpr float kSlideDistance = 95;
constexpr int kCaptionSize = 32;
constexpr int kButtonZ = 1;

void openHelp()
{
    const int game = DataMng::Get()->games().currentGame;
    // The flag outranks the game: while it is on, every game gets the fishing help.
    if (game == kGameFishing || RemoteConfig::Get()->k_banhao)
        Screens::openFishHelp();
    else
        Screens::openHelp(game);
}

void openAnnouncements()
{
    Screens::openWebPage(RemoteConfig::Get()->notice_url, TextMng::get("Announcement"));
}

} // namespace

SideMenu::SideMenu(std::function<bool()> mayLeave) : mMayLeave(std::move(mayLeave))
{
    buildBackground();
    buildButtons();
    setPosition(ccex::P::middle_right(-kTabInset, 0));
    // Twelve nudges of 0.2 seconds draw the eye for 2.4 seconds, and each returns the arrow to its
    // place.
    mArrow->run(repeat(sequence(moveBy(0.1f, {8, 0}), moveBy(0.1f, {-8, 0})), 12));
}

void SideMenu::buildBackground()
{
    AddOneByOneTouch(addChild(LoadSprite(Src::spPanel)), true, [this](const Touch&) {
        // Read first, because _onHide clears mOpen and the result must tell whether this touch
        // found the panel open.
        const bool wasOpen = mOpen;
        _onHide();
        return wasOpen;
    });
}

void SideMenu::buildButtons()
{
    mArrow = addChild(CreateMenu(), kButtonZ)->addChild(LoadButton(Src::btArrowClosed));
    mArrow->setCallback([this] { _onSwitch(); });

    const auto add = [this](const ButtonInfo3& info, std::function<void()> action) {
        addChild(new TextButton(info, "", kCaptionSize, withPressSound(std::move(action))), kButtonZ);
    };
    add(Src::btSound, Screens::openSound);
    add(Src::btHelp, openHelp);
    add(Src::btSupport, Screens::openSupport);
    if (mMayLeave)
        add(Src::btLeave, [this] { onLeave(); });
    else
        add(Src::btAnnouncement, openAnnouncements);
}

void SideMenu::slide(bool open)
{
    // Without this, a second request to open would push the panel another 95 to the left.
    if (open == mOpen)
        return;
    playPressSound();
    // Changes at the start of the slide, so a tap halfway through already counts as the opposite
    // request.
    mOpen = open;
    // Relative, so that a tap during the slide brings the panel back to where it was.
    run(sequence(moveBy(0.2f, {open ? -kSlideDistance : kSlideDistance, 0}).eased(ease::backIn()),
                 call([this, open] { ResetButton(mArrow, open ? Src::btArrowOpen : Src::btArrowClosed); })));
}

void SideMenu::onLeave()
{
    // Runs only from the button added when mMayLeave is set, so the function is not empty here.
    if (mMayLeave())
        Global::leaveGame(false);
}
