/// The chat panel: the world and local channels, each with its list, two tabs, a close button and the send bar. The
/// notice layer keeps one for the life of the scene, parked off the screen's left edge.
#pragma once

#include "Part/ChatPanel.h"
#include "engine/Menu.h"
#include "engine/Touch.h"

#include <array>

class ChatItemList;
class ChatSend;

class MenuChat : public ChatPanel {
public:
    /// Where the panel waits while hidden.
    static constexpr float kParkedX = -700;

    MenuChat();

    void onShow(unsigned channel) override;
    void onHide() override;
    void updateChat(unsigned channel) override;
    void switchChannel();

    ChatSend* sendBar() const { return mSend; }

private:
    void buildTabs();
    void buildTouch();
    void choose(unsigned channel);

    unsigned mChannel = 0;
    std::array<engine::ImageItem*, 2> mTabs{};
    std::array<ChatItemList*, 2> mLists{};
    ChatSend* mSend = nullptr;
    engine::TouchListener* mTouch = nullptr;
    bool mShown = false;
    bool mTouchBeganOutside = false;
};
