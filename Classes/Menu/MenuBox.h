/// The timed crates: the chain in a row of cards, the current one counting down until it may be opened.
#pragma once

#include "Menu/MenuFramed.h"

#include <functional>

class MenuBoxItem;

class MenuBox : public MenuMidBase {
public:
    /// `onClosed` runs when the dialog closes.
    explicit MenuBox(std::function<void()> onClosed);

    /// Takes the current crate from the hub again.
    void updateBox();
    bool onClose() override;

private:
    void buildCards();
    void claim();
    void onOpened(const struct res_open_crate& reply);

    std::vector<MenuBoxItem*> mCards;
    int mCurrent = -1;
    std::function<void()> mOnClosed;
};
