/*
 * Stacks a light, the gift button and a glow, and for an active offer on a certain range of
 * channels adds a countdown. The timer counts nothing itself: on each tick it reads the time left
 * from the shop data, so a change there shows on the next tick.
 */
#include "Part/BeginnerGift.h"

#include "Audio.h"
#include "Config/Channel.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Data/ShopItemMng.h"
#include "Part/GlowSweep.h"
#include "Part/WidgetKit.h"
#include "Screens.h"

namespace Src {
const ButtonInfo3 btGift{"image_lobby_bt_beginnerGift.png", 2};
/// Below the button's caption, which the button's picture carries along its lower edge.
const SpriteInfo spTimeBG{"image_newbie_lob_time.png", {0, -68}};
const LabelSystemInfo lbTime{24, {255, 255, 136}, {0, -73}};
constexpr Color timeOutline{255, 255, 170};
} // namespace Src

BeginnerGift::BeginnerGift(bool active)
{
    addChild(makeOfferLight());
    addButton(this, Src::btGift, active ? withPressSound(Screens::openNewbie) : nullptr);
    addChild(new GlowSweep(makeButtonShape(Src::btGift)));
    if (active && Channel::isBetween(Channel::kZpgameIos, Channel::kZpgameV3))
        buildCountdown();
}

void BeginnerGift::buildCountdown()
{
    // Hidden until the first tick has read the time, since the label is still empty.
    Node* countdown = addChild(hidden(new velk::MyNode));
    countdown->addChild(LoadSprite(Src::spTimeBG));
    Label* time = countdown->addChild(LoadLabel(Src::lbTime, ""));
    time->setOutline(Src::timeOutline, 2);

    schedule("UP TIME", 1, [countdown, time] {
        const int rest = DataMng::Get()->shop().getNewbieRest();
        // At 0 the strip and its label vanish together. The timer runs on, so a later offer brings
        // them back.
        countdown->setVisible(rest != 0);
        time->setText(formatHoursMinutesSeconds(rest));
    });
}
