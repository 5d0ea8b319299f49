/*
 * Opens a player's prayer from a button and changes the button's picture when a prayer starts or
 * runs out. refresh runs once during construction and then from a one-second timer, comparing the
 * time left with the state shown last.
 */
#include "Part/ButtonPray.h"

#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Part/GlowSweep.h"
#include "Part/MarkButton.h"
#include "Part/WidgetKit.h"
#include "Screens.h"
#include "engine/Particles.h"
#include "velk/Clock.h"

namespace Src {
/// At rest, and while a prayer runs.
const ButtonInfo3 btPray[] = {{"image_lobby_bt_pray.png", 2}, {"image_lobby_bt_pray1.png", 2}};
} // namespace Src

ButtonPray::ButtonPray(uint32_t uid) : mUid(uid)
{
    const auto open = [uid] { Screens::openPrayer(uid); };
    mButton = addChild(new MarkButton(Src::btPray[0], open, false));
    refresh();
    schedule("Checkin", 1, [this] { refresh(); });

    // The file places its stars from a button's corner.
    mButton->addChild(placed(new Particles("crate_star.plist"), -mButton->button()->size().centre()))->setRotation(12);
    addChild(new GlowSweep(makeButtonShape(Src::btPray[0])));
}

void ButtonPray::refresh()
{
    const auto player = DataMng::Get()->players().getPlayer(mUid);
    if (!player)
        return;

    const bool running = player->prayerSecondsLeft(velk::Clock::wallSeconds()) > 0;
    // The exchange stores the new state and yields the old, so the picture is replaced only on a
    // change. mRunning starts false to match the picture the constructor chose.
    if (std::exchange(mRunning, running) != running)
        ResetButton(mButton->button(), Src::btPray[running]);
}
