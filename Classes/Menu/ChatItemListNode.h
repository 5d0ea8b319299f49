/// A row of a chat list, holding one line's ChatItem, sized to the line. An envelope's row opens the envelope; any
/// other row, and any avatar, the sender's profile.
#pragma once

#include "Part/MyTableView.h"

#include <memory>

class ChatItem;
struct ChatMsgItem;

class ChatItemListNode : public MyTableViewCell {
public:
    explicit ChatItemListNode(std::shared_ptr<ChatMsgItem> item);

    void onClicked(bool onAvatar);
    engine::Size getCellSize() const override;

    /// The envelope's shake, unless the player has tried it.
    void startPacketAction();
    void stopPacketAction();

private:
    uint32_t mSender;
    bool mIsEnvelope;
    int mEnvelopeVipLevel;
    uint64_t mEnvelopeId;
    ChatItem* mItem;
};
