/// The popup for an item won during a game, and the flight that takes an item's icon to the player.
#pragma once

#include "Menu/MenuBase.h"
#include "engine/Label.h"

/// Shows the item, waits for a tap or a time-out, flies it to the target and marks it as new in the bag.
class MenuGotItem : public MenuBase {
public:
    /// The target is a point of the screen.
    MenuGotItem(int itemId, int64_t count, engine::Vec2 target);

    void readyForTouch();
    void flyTicket();

private:
    void showItem();
    void onLanded();

    int mItemId;
    bool mReady = false;
    engine::StripLabel* mCount;
    engine::Label* mHint = nullptr;
    engine::Node* mItem;
    engine::Node* mCongratulation;
    engine::Node* mLight;
    engine::Vec2 mTarget;
};

/// The flight alone. It removes itself on landing.
class TicketFly : public velk::MyNode {
public:
    TicketFly(int itemId, engine::Vec2 start, engine::Vec2 end, float delaySeconds);
};
