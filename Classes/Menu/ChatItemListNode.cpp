#include "Menu/ChatItemListNode.h"

#include "Data/ChatMng.h"
#include "Menu/ChatItem.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kRowTop = 102;
constexpr Size kRow{563, 97};

} // namespace

ChatItemListNode::ChatItemListNode(std::shared_ptr<ChatMsgItem> item) : mSender(item->sender)
{
    setAnchor(Anchor::kMiddle);
    mItem = addChild(new ChatItem(item, [this](bool onAvatar) { onClicked(onAvatar); }));
    mItem->setY(mItem->getMsgHeight() + kRowTop);
}

void ChatItemListNode::onClicked(bool)
{
    Screens::openProfileOf(mSender, true, {});
}

Size ChatItemListNode::getCellSize() const
{
    return {kRow.width, kRow.height + mItem->getMsgHeight()};
}
