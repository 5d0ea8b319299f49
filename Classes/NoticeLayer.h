/// The game scene's overlay for the marquee of top notices and for the chat.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <optional>

class ButtonChat;
class ChatPanel;
class NoticeNode;

/// Every chat operation does nothing until `loadChatNode` has been called.
class NoticeLayer : public velk::MyLayer {
public:
    NoticeLayer();

    /// Builds the chat's panel and button, once; when built, brings the button back to its usual place.
    void loadChatNode();
    /// Whether the current screen has the chat at all. Shown, the button rests where the screen asks, or else at its
    /// usual place, unless the player has dragged it somewhere.
    void showChat(bool on, std::optional<engine::Vec2> rest = std::nullopt);
    void showChatMenu(unsigned channel);
    void hideChatMenu();
    /// Points at the chat button, unless the player has seen that before.
    void showChatGuide();
    /// Takes an unanswered chat guide away with the screen that asked for it; it shows again when that screen asks.
    void hideChatGuide();
    /// The channel has a new line.
    void updateChatMsg(unsigned channel);
    void _switchChatEntry(bool on);

private:
    void restChatButton(engine::Vec2 place);
    void showNextNotice();
    void onCornerTap(engine::Vec2 location);

    NoticeNode* mMarquee;
    velk::MyNode* mChatRoot = nullptr;
    /// Stays null in a build without the panel.
    ChatPanel* mChat = nullptr;
    ButtonChat* mChatButton = nullptr;
    /// The button's bounce when the chat first shows.
    engine::ActionId mBounce = engine::ActionId::None;
    engine::WeakRef<engine::Node> mChatGuide;
    /// How many corners of the debug sequence have been tapped.
    size_t mCornersTapped = 0;
};
