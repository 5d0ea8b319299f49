/*
 * Lets the menu follow the finger while the item times the press. A touch that selects a
 * `MenuItemEx` starts its hold timer; when that fires, a second timer calls the callback until it
 * returns false. Letting go stops both timers and makes the single call of a tap if the hold timer
 * never fired.
 */
#include "Part/MenuEx.h"

#include "velk_engine2dx/Kit.h"

namespace {

constexpr const char* kHoldTimer = "OnStartPress";
constexpr const char* kRepeatTimer = "OnLongPress";
constexpr float kHoldSeconds = 0.5f;

} // namespace

void MenuItemEx::setOnLongPress(float interval, std::function<bool()> callback)
{
    setOnLongPressInterval(interval);
    setOnLongPressCallback(std::move(callback));
}

void MenuItemEx::startLongPress()
{
    mFired = false;
    if (!mOnLongPress)
        return;
    scheduleOnce(kHoldTimer, kHoldSeconds, [this] {
        mFired = true;
        schedule(kRepeatTimer, mInterval, [this] {
            if (!fire())
                cancelTimer(kRepeatTimer);
        });
    });
}

void MenuItemEx::stopLongPress()
{
    cancelLongPress();
    if (!mFired)
        fire();
}

void MenuItemEx::cancelLongPress()
{
    cancelTimer(kHoldTimer);
    cancelTimer(kRepeatTimer);
}

bool MenuItemEx::fire()
{
    // A copy, since the callback may replace itself.
    const auto callback = mOnLongPress;
    return callback && callback();
}

bool MenuEx::onTouchBegan(const Touch& touch)
{
    const bool claimed = Menu::onTouchBegan(touch);
    // Null when nothing or an ordinary item is selected; such a touch is left to the base menu
    // alone.
    mHeld = dynamic_cast<MenuItemEx*>(selectedItem());
    if (mHeld)
        mHeld->startLongPress();
    return claimed;
}

void MenuEx::onTouchMoved(const Touch& touch)
{
    Menu::onTouchMoved(touch);
    // Emptying `mHeld` also keeps `letGo` from counting a tap later. Sliding back onto the item
    // does not start the press again.
    if (mHeld && selectedItem() != mHeld.get())
        std::exchange(mHeld, nullptr)->cancelLongPress();
}

void MenuEx::onTouchEnded()
{
    Menu::onTouchEnded();
    letGo();
}

void MenuEx::onTouchCancelled()
{
    Menu::onTouchCancelled();
    letGo();
}

void MenuEx::letGo()
{
    // `mHeld` is emptied first, so the callback runs when the menu no longer holds an item.
    if (MenuItemEx* item = std::exchange(mHeld, nullptr))
        item->stopLongPress();
}

MenuItemEx* LoadMenuItemEx(const ButtonInfo3& info)
{
    auto* item = new MenuItemEx;
    ResetButton(item, info);
    item->setAnchor(info.anchor);
    item->setPosition(info.position);
    return item;
}
