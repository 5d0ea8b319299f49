/*
 * Shows a crate's reward count and drives its button through the three states. setState() first
 * puts the button at rest, and for the current crate it starts a timer that calls tick() each
 * second. tick() writes the remaining time until the hub reports 0, then stops the timer and lets
 * the button be pressed.
 */
#include "Menu/MenuBoxItem.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CrateDataMng.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Part/TextButtonEx.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace SrcMenuBox {
const SpriteInfo spItemBG{"image_menu_box_menu_bg_card.png"};
const LabelAtlasInfo lbItemCount{"image_num_num_4.png", '0', 10, {0, -108}};
const ButtonInfo3 btGet{"image_menu_shared_bt_big.png", 3, {0, -181}};
constexpr float kCountScale = 0.7f;
constexpr int kCaptionFontSize = 28;
constexpr Color kCaptionColor{60, 30, 9};
constexpr const char* kTickTimer = "TIME_TICK";
constexpr const char* kNoTimeYet = "--:--";
} // namespace SrcMenuBox

using namespace SrcMenuBox;

MenuBoxItem::MenuBoxItem(const CrateData& crate, std::function<void()> onClaim)
{
    addChild(LoadSprite(spItemBG));
    mButton = addChild(new TextButtonEx(btGet, "", kCaptionFontSize, withPressSound(std::move(onClaim))));
    mButton->label()->setTextColor(kCaptionColor);
    // A crate without rewards has no count to show.
    if (!crate.rewards.empty())
        addChild(scaled(LoadLabel(lbItemCount, velk::NumToString(crate.rewards.front().count)), kCountScale));
}

void MenuBoxItem::setState(State state)
{
    // The old timer has to stop first: a card that goes from current to claimed would otherwise
    // have its text overwritten by the next tick.
    cancelTimer(kTickTimer);
    mButton->stopGlow();
    mButton->setEnabled(false);
    mButton->setVisible(state == kClaimed || state == kCurrent);
    if (state == kClaimed) {
        mButton->label()->setText(TextMng::get("MenuBoxClaimed"));
    } else if (state == kCurrent) {
        mButton->label()->setText(kNoTimeYet);
        // Replaces the placeholder at once. If the rest is already 0, this call enables the
        // button, and the timer started next stops itself at its first tick.
        tick();
        schedule(kTickTimer, 1, [this] { tick(); });
    }
}

void MenuBoxItem::tick()
{
    const int rest = DataMng::Get()->crates().getRestTime();
    if (rest != 0)
        return mButton->label()->setText(formatMinutesSeconds(rest));
    cancelTimer(kTickTimer);
    mButton->label()->setText(TextMng::get("MenuBoxClaim"));
    mButton->setEnabled(true);
    mButton->startGlow();
}
