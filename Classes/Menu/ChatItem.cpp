/*
 * Builds a chat row in two steps: a header from the sender's cached player data, then the line in
 * the form that its kind calls for. Building the line also sets mMsgHeight, which the enclosing
 * list row reads to place this node and to size its cell. After that only the envelope's shaking
 * changes, and it can be started and stopped any number of times.
 */
#include "Menu/ChatItem.h"

#include "Config/GlobalTime.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Menu/ChatBubble.h"
#include "Part/AvatarIcon.h"
#include "Part/ButtonChat.h"
#include "Part/MyRichText.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuChat {
// The digits' picture starts at '/', the character just before '0', so its 11 glyphs are '/' and
// the ten digits. The header puts a '/' before the level to show that first glyph.
const LabelAtlasInfo lbVipLevel{"image_num_num_5.png", '/', 11, {96, -27}, Anchor::kLeft};
const LabelSystemInfo lbName{23, kWhite, {136, -27}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbTime{18, kWhite, {511, -27}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbMsg{24, kWhite, {111, -60}, Anchor::kTopLeft, HAlign::Left, VAlign::Top};
/// The first look of the send dialog's envelope.
const SpriteInfo spEnvelope{"image_menu_pkg.png", {467, -101}, Anchor::kMiddle, {0, 0, 170, 180}};
/// Common, VIP and tycoon.
const SpriteInfo spEnvelopBG[] = {
    {"image_menu_chat_chat_red_packet_bg.png", {302, -50}, Anchor::kTop},
    {"image_menu_chat_envelop_vip_bg.png", {302, -50}, Anchor::kTop},
    {"image_menu_chat_envelop_tuhao.png", {302, -50}, Anchor::kTop},
};
} // namespace SrcMenuChat

namespace {

using namespace SrcMenuChat;

constexpr float kAvatarScale = 0.65f;
constexpr Vec2 kAvatar{43, -44.5f};
/// Names of two-digit levels move right.
constexpr int kWideVipLevel = 10;
constexpr float kWideNameX = 148;
constexpr float kMsgWidth = 398;
constexpr float kMarqueeLeft = 110;
constexpr float kMarqueeTop = -60;
constexpr float kLeastBubble = 20;
constexpr Vec2 kBubble{309, -60};

constexpr float kEnvelopeHeight = 54;
constexpr float kEnvelopeScale = 0.5f;

// The text lies above the bubble, and the envelope above its own background.
enum ZOrder { kBubbleZ = 0, kAvatarZ = 1, kTextZ = 3, kEnvelopeBackZ = 4, kEnvelopeZ = 5 };

/// Where kinds beyond the three have a picture: a VIP one when the envelope needs a level.
size_t backgroundOf(const ChatMsgItem& item)
{
    // Kinds 1 to 3 take pictures 0 to 2. Kind 5 with level 3 takes picture 1, while kind 5 without
    // a level, or kind 0, takes picture 0, so the index stays inside the table.
    if (item.envelopeKind >= 1 && item.envelopeKind <= 3)
        return size_t(item.envelopeKind - 1);
    return item.envelopeKind > 3 && item.envelopeVipLevel != 0 ? 1 : 0;
}

} // namespace

ChatItem::ChatItem(const std::shared_ptr<ChatMsgItem>& item, std::function<void(bool)> onTouch)
{
    setAnchor(Anchor::kTopLeft);
    // Without cached data for the sender the row stays empty, with a height of 0 and no envelope.
    // The steps below use the player without checking again, so they depend on this test.
    if (!DataMng::Get()->players().getPlayer(item->sender))
        return;
    buildHeader(*item, std::move(onTouch));
    buildLine(*item, DataMng::Get()->players().getPlayer(item->sender)->vipLevel);
}

void ChatItem::buildHeader(const ChatMsgItem& item, std::function<void(bool)> onTouch)
{
    const auto sender = DataMng::Get()->players().getPlayer(item.sender);
    // A level of 12 is shown as 10 and a negative one as 0. The avatar gets the limited level too,
    // but the colour of the message is chosen from the unlimited one.
    const int vipLevel = std::clamp(sender->vipLevel, 0, kWideVipLevel);
    // Taps on the avatar report true, which lets an envelope's row still lead to the sender's
    // profile.
    auto* avatar = addChild(new AvatarIcon(sender->uid, sender->avatarId, sender->customAvatarVersion, vipLevel,
                                           [onTouch] { onTouch(true); }),
                            kAvatarZ);
    avatar->setScale(kAvatarScale);
    avatar->setPosition(kAvatar);

    addChild(LoadLabel(lbVipLevel, "/" + std::to_string(vipLevel)), kTextZ);
    Label* name = addChild(LoadLabel(lbName, sender->getName()), kTextZ);
    name->setOutline(kWhite, 1);
    if (vipLevel >= kWideVipLevel)
        name->setX(kWideNameX);
    addChild(LoadLabel(lbTime, Global::GetTimeString("%H:%M", item.time)), kTextZ)->setOutline(kWhite, 1);
}

void ChatItem::buildEnvelope(const ChatMsgItem& item)
{
    // A fixed height, whatever the pictures measure. buildLine returns right after this, so an
    // envelope gets no bubble and nothing is taken off its height.
    mMsgHeight = kEnvelopeHeight;
    mEnvelope = addChild(LoadSprite(SrcMenuChat::spEnvelope), kEnvelopeZ);
    mEnvelope->setScale(kEnvelopeScale);
    addChild(LoadSprite(SrcMenuChat::spEnvelopBG[backgroundOf(item)]), kEnvelopeBackZ);
    startPaketAction();
}

void ChatItem::startPaketAction()
{
    if (!mEnvelope)
        return;
    // The list calls this again on scrolling and for each new line, so the old loop must end first
    // or several would turn the sprite at once. One round takes 0.6 seconds: 0.3 of shaking, back
    // to 0 degrees, and a pause of 0.3.
    mEnvelope->stopAllActions();
    mEnvelope->run(forever(sequence(rotateTo(0.05f, 15), rotateTo(0.1f, -15), rotateTo(0.05f, 8), rotateTo(0.05f, -8),
                                    rotateTo(0.05f, 0), delay(0.3f))));
}

void ChatItem::stopPacketAction()
{
    if (!mEnvelope)
        return;
    mEnvelope->stopAllActions();
    // Stopping can catch the envelope in mid-swing, so it is set upright again.
    mEnvelope->setRotation(0);
}

void ChatItem::buildLine(const ChatMsgItem& item, int vipLevel)
{
    if (item.kind == ChatMsgItem::Kind::RedEnvelope)
        return buildEnvelope(item);
    if (item.kind == ChatMsgItem::Kind::Marquee) {
        auto* text = addChild(new MyRichText, kTextZ);
        text->setData(item.text);
        // Measured after the text is set, since both the row's height and the place depend on it.
        // Half the size is added to reach the centre: a text of 200 by 30 goes to (210, -75),
        // which puts its top-left corner at (110, -60).
        const Size shown = text->richText()->size();
        mMsgHeight = shown.height;
        text->setPosition({shown.width * 0.5f + kMarqueeLeft, kMarqueeTop - shown.height * 0.5f});
    } else {
        Label* line = addChild(LoadLabel(lbMsg, item.getMsgText()), kTextZ);
        line->setTextColor(vipMessageColor(vipLevel));
        // The wrap width has to be set before the height is read, or a long message would be
        // measured as a single line.
        line->setWrapWidth(kMsgWidth);
        mMsgHeight = line->size().height;
    }
    addChild(new ChatBubble(std::max(mMsgHeight, kLeastBubble)), kBubbleZ)->setPosition(kBubble);
    if (mMsgHeight > ChatBubble::kEnds)
        mMsgHeight -= ChatBubble::kEnds;
}
