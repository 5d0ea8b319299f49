/// The floating chat icon: drag it anywhere, tap it for the chat panel. A bubble beside it shows the newest line.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

struct ChatMsgItem;

namespace Const {

/// The colour of a player's chat lines as 0xRRGGBBAA, by VIP level.
inline constexpr std::array<uint32_t, 11> VipMsgColor{0xFFFFFFFF, 0x62EDFDFF, 0x62EDFDFF, 0x11D311FF,
                                                      0x11D311FF, 0xFFE11AFF, 0xFFE11AFF, 0xFF2010FF,
                                                      0xFF2010FF, 0xEE73F3FF, 0xEE73F3FF};

} // namespace Const

/// A level outside the table takes the colour of the nearest.
engine::Color vipMessageColor(int vipLevel);

/// Its parent must lie at the origin of the screen.
class ButtonChat : public velk::MyNode {
public:
    ButtonChat();

    /// Shows the line for a few seconds, after which the icon pulses until the player looks.
    void showMsg(const std::shared_ptr<ChatMsgItem>& item, unsigned channel);
    void hideMsg();
    /// Opens the panel on the channel of the line shown last.
    void showChatMenu();

    void enabledButton(bool enabled) { mEnabled = enabled; }
    /// The player has moved it; a screen then leaves it where it is.
    bool wasDragged() const { return mDragged; }
    bool containPos(engine::Vec2 point) const;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void askForAttention();

    engine::Sprite* mBubble;
    engine::Label* mMessage;
    engine::Sprite* mIcon;
    engine::Sprite* mMark;
    unsigned mChannel = 0;
    bool mEnabled = true;
    bool mDragged = false;
};
