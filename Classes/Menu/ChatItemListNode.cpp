/*
 * Wraps a chat row as a table cell, and decides what a tap opens and whether the envelope shakes.
 * It copies the sender and the envelope's data from the message, so later taps don't need the
 * message itself.
 */
#include "Menu/ChatItemListNode.h"

#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/RedPkgMng.h"
#include "GameScene.h"
#include "Menu/ChatItem.h"
#include "Menu/MenuGrabEnvelop.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kRowTop = 102;
constexpr Size kRow{563, 97};

} // namespace

ChatItemListNode::ChatItemListNode(std::shared_ptr<ChatMsgItem> item)
    : mSender(item->sender), mIsEnvelope(item->kind == ChatMsgItem::Kind::RedEnvelope),
      mEnvelopeVipLevel(item->envelopeVipLevel), mEnvelopeId(item->envelopeId)
{
    setAnchor(Anchor::kMiddle);
    mItem = addChild(new ChatItem(item, [this](bool onAvatar) { onClicked(onAvatar); }));
    // The content hangs from its top-left corner, so a taller line has to lift it by the same
    // amount. An envelope's 54 gives y 156 in a cell 97 + 54 = 151 high.
    mItem->setY(mItem->getMsgHeight() + kRowTop);
}

void ChatItemListNode::onClicked(bool onAvatar)
{
    // Only a tap beside the avatar opens the envelope; all other taps go on to the sender's
    // profile.
    if (mIsEnvelope && !onAvatar) {
        GameScene::ShowMenu(new MenuGrabEnvelop(mEnvelopeId, mEnvelopeVipLevel));
        stopPacketAction();
        return;
    }
    Screens::openProfileOf(mSender, true, {});
}

void ChatItemListNode::startPacketAction()
{
    // A grab time of 0 in the record means not yet tried. The record is looked up at each call, so
    // a tried envelope is left out of the next restart.
    if (mIsEnvelope && DataMng::Get()->redPkgs().getRecord(mEnvelopeId).grabTime == 0)
        mItem->startPaketAction();
}

void ChatItemListNode::stopPacketAction()
{
    mItem->stopPacketAction();
}

Size ChatItemListNode::getCellSize() const
{
    return {kRow.width, kRow.height + mItem->getMsgHeight()};
}
