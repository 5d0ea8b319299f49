/// A row of the chat: the sender's avatar, VIP level, name and time, then the line in a speech bubble or a marquee's
/// rich text. Tapping the row or the avatar opens the sender's profile.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <memory>

struct ChatMsgItem;

/// What a row shows; its anchor is its top-left corner.
class ChatItem : public velk::MyNode {
public:
    /// `onTouch` is told whether the touch was on the avatar.
    ChatItem(const std::shared_ptr<ChatMsgItem>& item, std::function<void(bool onAvatar)> onTouch);

    /// Beyond the row's own height: that of the line.
    float getMsgHeight() const { return mMsgHeight; }

private:
    void buildHeader(const ChatMsgItem& item, std::function<void(bool)> onTouch);
    void buildLine(const ChatMsgItem& item, int vipLevel);

    float mMsgHeight = 0;
};
