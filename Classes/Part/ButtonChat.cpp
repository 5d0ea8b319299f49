/*
 * Runs a draggable chat icon with a message bubble. showMsg fills the bubble and starts a one-shot
 * timer; when it fires, askForAttention swaps the bubble for a pulsing icon and a red mark.
 * Touches come in through the icon's three handlers: a press changes the picture, a move shifts
 * the whole node, and a release that is still a tap opens the chat panel on the remembered
 * channel. Both askForAttention and showChatMenu rely on hideMsg to clear bubble, mark, pulse and
 * timer together.
 */
#include "Part/ButtonChat.h"

#include "Audio.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameScene.h"
#include "NoticeLayer.h"
#include "Part/TextButton.h"
#include "Part/WidgetKit.h"
#include "Protocol/PlayerText.h"
#include "velk/UTF8Util.h"

namespace SrcButtonChat {
/// Normal and pressed.
const SpriteInfo spChat[] = {
    {"image_menu_chat_bt_chat.png", {}, Anchor::kMiddle, kUpperHalf},
    {"image_menu_chat_bt_chat.png", {}, Anchor::kMiddle, kLowerHalf},
};
const SpriteInfo spMsgBG{"image_menu_chat_roll_msg_bg.png", {35, 0}, Anchor::kLeft};
const LabelSystemInfo lbMsg{28, kWhite, {42, 17}, Anchor::kTopLeft, HAlign::Left, VAlign::Top};
constexpr float messageMargin = 28;
constexpr Vec2 posMark{78, 56};
} // namespace SrcButtonChat

using namespace SrcButtonChat;

namespace {

constexpr const char* kHideTimer = "AutoHideMsg";
constexpr float kMessageSeconds = 5;
constexpr size_t kMessageLength = 18;
/// How far a finger may slip and still tap.
constexpr float kTapSlack = 3;

bool isTap(const Touch& touch)
{
    // Measured from where the finger went down, not from the last move: a slip of (3, -3) is still
    // a tap, (4, 0) is not.
    const Vec2 slip = touch.location - touch.start;
    return std::abs(slip.x) <= kTapSlack && std::abs(slip.y) <= kTapSlack;
}

std::string cutToLength(const std::string& text)
{
    const velk::UTF8Util& utf8 = velk::UTF8Util::GetShared();
    // Between characters as a reader sees them, so that an emoji is shown whole or not at all.
    return utf8.fromUnicode(PlayerText::cutToCharacters(utf8.toUnicode(text), kMessageLength));
}

} // namespace

Color vipMessageColor(int vipLevel)
{
    // Clamped while still signed, because a negative level cast to size_t would become a huge
    // index. With 11 colours, level 15 reads entry 10 and level -1 reads entry 0.
    return colorFromRgba(Const::VipMsgColor[size_t(std::clamp(vipLevel, 0, int(Const::VipMsgColor.size()) - 1))]);
}

ButtonChat::ButtonChat()
    : mBubble(addChild(LoadSprite(spMsgBG))), mMessage(addChild(LoadLabel(lbMsg, ""))),
      mIcon(addChild(LoadSprite(spChat[0]))), mMark(mIcon->addChild(makeRedMark(posMark)))
{
    mMessage->setShrinkWidth(mBubble->size().width - messageMargin);
    AddOneByOneTouch(
        mIcon, true, [this](const Touch& touch) { return onTouchBegan(touch); },
        [this](const Touch& touch) { onTouchMoved(touch); }, [this](const Touch& touch) { onTouchEnded(touch); });
    hideMsg();
}

void ButtonChat::showMsg(const std::shared_ptr<ChatMsgItem>& item, unsigned channel)
{
    cancelTimer(kHideTimer);
    const auto sender = DataMng::Get()->players().getPlayer(item->sender);
    if (!sender)
        return;

    mBubble->setVisible(true);
    mMessage->setVisible(true);
    // The limit covers name and text together: "Anna: " takes 6 of the 18 characters and leaves 12
    // for the message.
    mMessage->setText(cutToLength(sender->getName() + ": " + item->getMsgText()));
    mMessage->setTextColor(vipMessageColor(sender->vipLevel));
    // Kept after the bubble has gone, so that a tap on the pulsing icon still opens the right
    // channel.
    mChannel = channel;
    scheduleOnce(kHideTimer, kMessageSeconds, [this] { askForAttention(); });
}

void ButtonChat::hideMsg()
{
    cancelTimer(kHideTimer);
    mMessage->setVisible(false);
    mBubble->setVisible(false);
    mMark->setVisible(false);
    mIcon->stopAllActions();
}

void ButtonChat::showChatMenu()
{
    // Without a scene no panel opens, but the message is hidden all the same.
    if (GameScene* scene = GameScene::Get())
        scene->noticeLayer()->showChatMenu(mChannel);
    hideMsg();
}

bool ButtonChat::containPos(Vec2 point) const
{
    // The icon's box is in this node's space, so the node's position is taken off the point first.
    return mIcon->boundingBox().contains(point - position());
}

bool ButtonChat::onTouchBegan(const Touch& touch)
{
    if (!mEnabled || !isShown() || !containPos(touch.location))
        return false;
    playPressSound();
    ResetSprite(mIcon, spChat[1]);
    return true;
}

void ButtonChat::onTouchMoved(const Touch& touch)
{
    // A step that would bring an edge of the icon to the screen's border is dropped whole, not
    // shortened. An icon 80 wide keeps its centre above x = 40.
    const Vec2 target = position() + touch.delta();
    const Vec2 low = target - mIcon->size().centre();
    const Vec2 high = target + mIcon->size().centre();
    if (low.x > 0 && low.y > 0 && high.x < BasePoint::kTopRight.x && high.y < BasePoint::kTopRight.y) {
        setPosition(target);
        // What is still a tap leaves the button at its place.
        mDragged = mDragged || !isTap(touch);
    }
}

void ButtonChat::onTouchEnded(const Touch& touch)
{
    // The icon follows the finger, so after a drag the release still lies on it; isTap is what
    // tells the two apart.
    if (containPos(touch.location) && isTap(touch))
        showChatMenu();
    ResetSprite(mIcon, spChat[0]);
}

void ButtonChat::askForAttention()
{
    // Must come first: it hides the mark and stops the icon's actions, which the next lines turn
    // on.
    hideMsg();
    mIcon->run(forever(sequence(scaleTo(0.4f, 1.1f), scaleTo(0.3f, 1))));
    mMark->setVisible(true);
}
