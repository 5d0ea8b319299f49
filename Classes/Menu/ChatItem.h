/// A row of the chat: the sender's avatar, VIP level, name and time, then the line in a speech bubble, a marquee's
/// rich text, or a red envelope that shakes until the player has tried it. Tapping the row or the avatar opens the
/// sender's profile; tapping an envelope's row opens the envelope.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <memory>

struct ChatMsgItem;
namespace engine {
class Sprite;
}

/// What a row shows; its anchor is its top-left corner.
class ChatItem : public velk::MyNode {
public:
    /// `onTouch` is told whether the touch was on the avatar.
    ChatItem(const std::shared_ptr<ChatMsgItem>& item, std::function<void(bool onAvatar)> onTouch);

    /// Beyond the row's own height: that of the line.
    float getMsgHeight() const { return mMsgHeight; }

    /// Both do nothing in a row without an envelope.
    void startPaketAction();
    void stopPacketAction();
    bool hasEnvelope() const { return mEnvelope != nullptr; }

private:
    void buildHeader(const ChatMsgItem& item, std::function<void(bool)> onTouch);
    void buildLine(const ChatMsgItem& item, int vipLevel);
    void buildEnvelope(const ChatMsgItem& item);

    float mMsgHeight = 0;
    engine::Sprite* mEnvelope = nullptr;
};
