/// A row of a chat list, holding one line's ChatItem, sized to the line.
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

private:
    uint32_t mSender;
    ChatItem* mItem;
};
