/*
 * Builds a card from the activity's settings, or from texts that the caller supplies. Both
 * constructors end in build, which adds the background, the icon, the texts and the button. A
 * press runs through the sound wrapper to the caller's action; in the second form it first passes
 * through a step that clears the red mark. The activity pointer is read without a check, so it
 * must not be null.
 */
#include "Menu/ActivityItem.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "Menu/DialogKit.h"
#include "Part/TextButton.h"
#include "velk_engine2dx/Kit.h"

namespace SrcActivityItem {
const SpriteInfo spCardBG{"image_menu_active_active_type_bg.png"};
const LabelSystemInfo lbTitle{40, kWhite, {0, 177}};
// Anchored at its top, so a longer description grows downwards from y 129 and leaves the title
// alone.
const LabelSystemInfo lbInfo{21, kWhite, {0, 129}, Anchor::kTop, HAlign::Centre, VAlign::Top};
const ButtonInfo3 btAction{"image_menu_active_bt_activity.png", 3, {0, -170}};
constexpr Color kTitleOutline{255, 255, 255, 255};
constexpr float kTitleOutlineWidth = 2;
constexpr float kTitleWidth = 280;
constexpr float kInfoWidth = 228;
constexpr int kActionFontSize = 23;
} // namespace SrcActivityItem

using namespace SrcActivityItem;

ActivityItem::ActivityItem(const ActivityConfig* activity, const SpriteInfo& icon, std::function<void()> action)
{
    build(activity->name, activity->info, activity->action, icon, std::move(action));
}

ActivityItem::ActivityItem(const ActivityConfig* activity, const SpriteInfo& icon, const std::string& description,
                           const std::string& action, std::function<void()> onPress)
{
    // This wrapper is never empty, so a card built this way has an enabled button even when
    // onPress is empty. The mark is cleared before onPress runs, so the card is no longer touched
    // after the caller's code, which may change the dialog. The wrapper holds the card's pointer
    // and lives in the card's own button.
    build(activity->name, description, action, icon, [this, onPress = std::move(onPress)] {
        setItemMark(false);
        if (onPress)
            onPress();
    });
}

void ActivityItem::build(const std::string& title, const std::string& description, const std::string& action,
                         const SpriteInfo& icon, std::function<void()> onPress)
{
    addChild(LoadSprite(spCardBG));
    addChild(LoadSprite(icon));

    Label* name = addChild(LoadLabel(lbTitle, title));
    name->setOutline(kTitleOutline, kTitleOutlineWidth);
    // The title is shrunk to fit its width, while the description below is wrapped onto more
    // lines.
    name->setShrinkWidth(kTitleWidth);
    addChild(LoadLabel(lbInfo, description))->setWrapWidth(kInfoWidth);

    // Read before the std::move in the next statement: a moved-from function can't be relied on to
    // tell whether there was an action.
    const bool enabled = bool(onPress);
    mButton = addChild(new TextButton(btAction, action, kActionFontSize, withPressSound(std::move(onPress))));
    mButton->label()->setTextColor(kButtonTextColor);
    mButton->setEnabled(enabled);
    setItemMark(false);
}

void ActivityItem::setItemMark(bool shown)
{
    // Needs the button, so build calls it only after making one.
    mButton->setMark(shown);
}
