/// The panel that slides in from the right edge of the lobby and of every game: sound, help, support, and the way out.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

/// Places itself; the owner only adds it.
class SideMenu : public velk::MyNode {
public:
    /// `mayLeave` is asked before the player leaves the game. Without it the last button opens the announcements.
    explicit SideMenu(std::function<bool()> mayLeave);

    void _onSwitch() { mOpen ? _onHide() : _onShow(); }
    void _onShow() { slide(true); }
    void _onHide() { slide(false); }
    bool isOpen() const { return mOpen; }

private:
    void buildBackground();
    void buildButtons();
    void slide(bool open);
    void onLeave();

    engine::ImageItem* mArrow = nullptr;
    bool mOpen = false;
    std::function<bool()> mMayLeave;
};
