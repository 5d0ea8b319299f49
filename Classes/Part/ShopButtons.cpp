/*
 * Assembles four buttons that differ in their decoration and in the screen they open. The
 * animations start in the constructors and need no further calls, so an owner only adds and places
 * the node.
 */
#include "Part/ShopButtons.h"

#include "Audio.h"
#include "Part/GlowSweep.h"
#include "Part/MarkButton.h"
#include "Part/WidgetKit.h"
#include "Screens.h"
#include "engine/Particles.h"

namespace Src {
const ButtonInfo3 btStore{"image_lobby_bt_store.png", 2};
const ButtonInfo3 btVip{"image_lobby_bt_vip.png", 2};
const ButtonInfo3 btFirstBuy{"image_lobby_bt_firstBuy.png", 2};
const ButtonInfo3 btVipStore{"image_menu_vip_store_entry.png", 2};
constexpr Vec2 posStoreStar{-17, 12};

/// They flash in turn, once in every three seconds.
constexpr struct {
    Vec2 position;
    float scale;
    // Seconds of rest on either side of the flash. Together they must make 2, as 1.2 and 0.8 do,
    // because the flash in ButtonVip takes the third second.
    float before;
    float after;
} vipStars[] = {{{-33, 16}, 0.4f, 0, 2}, {{3, 29}, 0.7f, 0.5f, 1.5f}, {{36, 16}, 0.4f, 1.2f, 0.8f}};
} // namespace Src

namespace {

Particles* risingStars()
{
    return placed(new Particles("rising_stars_btn.plist"), {});
}

} // namespace

ButtonStore::ButtonStore()
{
    addChild(risingStars());
    auto* button = addChild(new MarkButton(Src::btStore, Screens::openStore, false));
    // One pulse lasts 1.5 + 0.3 + 0.2 = 2 seconds, the same as the star's cycle below, so the two
    // keep step. Change both together.
    button->run(forever(sequence(delay(1.5f), scaleTo(0.3f, 1.1f), scaleTo(0.2f, 1))));
    // A child of the button, not of this node, so the star swells with the pulse.
    button->addChild(makeStar(Src::posStoreStar))
        ->run(twinkle(sequence(scaleTo(0.5f, 0.6f), delay(0.5f), scaleTo(0.5f, 0), delay(0.5f))));
}

ButtonVip::ButtonVip()
{
    addChild(risingStars());
    const auto openVip = [] { Screens::openVip(false, 0); };
    addChild(new MarkButton(Src::btVip, openVip, false));
    for (const auto& star : Src::vipStars) {
        addChild(makeStar(star.position, 0))
            ->run(
                twinkle(sequence(delay(star.before), scaleTo(0.5f, star.scale), scaleTo(0.5f, 0), delay(star.after))));
    }
    addChild(new GlowSweep(makeButtonShape(Src::btVip)));
}

ButtonFirstBuy::ButtonFirstBuy()
{
    addChild(makeOfferLight());
    addButton(this, Src::btFirstBuy, Screens::openStore);
}

ButtonVipStore::ButtonVipStore()
{
    addButton(this, Src::btVipStore, withPressSound(Screens::openVipShop));
}
