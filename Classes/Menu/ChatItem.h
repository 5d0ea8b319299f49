/// A row of the chat: the sender's avatar, VIP level, name and time, then the line in a speech bubble or a marquee's
/// rich text. Tapping the row or the avatar opens the sender's profile.
#pragma once

#include "Part/MyTableView.h"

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

/// The speech bubble behind a line, stretched to its height.
class ChatBubble : public velk::MyNode {
public:
    explicit ChatBubble(float height);

    void resetHeight(float height);

private:
    engine::Node* mMid;
    engine::Node* mBottom;
};

class ChatItemListNode : public MyTableViewCell {
public:
    explicit ChatItemListNode(std::shared_ptr<ChatMsgItem> item);

    void onClicked(bool onAvatar);
    engine::Size getCellSize() const override;

private:
    uint32_t mSender;
    ChatItem* mItem;
};
