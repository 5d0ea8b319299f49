/*
 * Builds the chat's send bar and takes a typed line through its checks to the server. sendMsg
 * tries, in turn, the statistics command, a blank line, the rule for players' texts and the limits
 * of ChatLocalCache; the first that applies ends the call, and a line that passes them is
 * requested for the current channel. A line that the local limits stop goes into the channel's
 * cache through showLocally, while one that the server refuses comes back through onRefused.
 */
#include "Menu/ChatSend.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/ChatFilter.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/ChatLocalCache.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Menu/MenuSendEnvelop.h"
#include "Menu/MenuTips.h"
#include "Menu/TextFaults.h"
#include "Part/TextButton.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/PlayerText.h"
#include "Reply.h"
#include "engine/Application.h"
#include "velk/Clock.h"
#include "velk/Log.h"
#include "velk/UTF8Util.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuChat {
const ButtonInfo3 btInputBox{"image_menu_chat_bt_input_box.png", 1, {190, 0}};
// Scaled to 164 * 0.62, about 102 wide, this button spans roughly 8.7 to 110.3 and the send button
// 112.2 to 213.8, which leaves the input box's left edge at 222 clear.
const ButtonInfo3 btSendPacket{"image_menu_shared_bt_big.png", 3, {59.5f, 0}};
const ButtonInfo3 btSendMsg{"image_menu_shared_bt_big.png", 3, {163, 0}};
} // namespace SrcMenuChat

namespace {

constexpr Size kInputSize{349, 60};
constexpr Vec2 kInputLeft{222, 0};
constexpr float kInputFontSize = 24;
constexpr Color kPlaceholderColor{206, 206, 206};
constexpr int kButtonFontSize = 30;
constexpr uint32_t kButtonTextRgba = 0x3C1E09FF;
/// The two buttons stand 103.5 apart: at this scale of the shared 164-wide button they do not overlap, and the first
/// stays clear of the screen's edge.
constexpr float kButtonScale = 0.62f;
/// Typed alone, it shows or hides the frame statistics, and goes nowhere.
constexpr std::string_view kStatisticsCommand = "#$fps";

// Picks the most specific reason there is: the server's own words, then the text for a known
// fault, and last a general message with the result's number, so that an unknown result can still
// be told apart.
std::string refusalOf(const res_chat& reply)
{
    if (!reply.text.empty())
        return reply.text;
    if (const char* fault = textFaultKey(reply.result))
        return TextMng::get(fault);
    return TextMng::getFmt("MenuChatSendFailed_D", int(reply.result));
}

} // namespace

ChatSend::ChatSend()
{
    using SrcMenuChat::btSendMsg;
    using SrcMenuChat::btSendPacket;
    setAnchor(Anchor::kLeft);
    auto* envelope =
        addChild(new TextButton(btSendPacket, TextMng::get("SendGift"), kButtonFontSize,
                                withPressSound([] { GameScene::ShowMenu(new MenuSendEnvelop); }), kButtonTextRgba));
    envelope->setScale(kButtonScale);
    auto* send = addChild(new TextButton(btSendMsg, TextMng::get("MenuChatSend"), kButtonFontSize,
                                         withPressSound([this] { sendMsg(); }), kButtonTextRgba));
    send->setScale(kButtonScale);
    buildInput();
}

void ChatSend::buildInput()
{
    Sprite* background = LoadSprite(SpriteInfo{SrcMenuChat::btInputBox.image});
    mInput = addChild(new EditBox(kInputSize, background, kInputFontSize, kBlack));
    mInput->setAnchor(Anchor::kLeft);
    mInput->setPosition(kInputLeft);
    mInput->setPlaceholder(TextMng::get("InputChatMsg"), kPlaceholderColor);
    mInput->setMaxLength(ChatLocalCache::kMaxCharacters);
    mInput->setOnChange([this](const std::string& text) { editBoxTextChanged(text); });
}

// The limit counts code points, not bytes, so the text is decoded before it is measured, and a cut
// cannot split a character's UTF-8 bytes. Should setText report the change again, the shortened
// line is within the limit and the second call does nothing.
void ChatSend::editBoxTextChanged(const std::string& text)
{
    // Typing stops at the limit, but a pasted or set text may be longer.
    const velk::UTF8Util& utf8 = velk::UTF8Util::GetShared();
    if (const std::u32string characters = utf8.toUnicode(text); characters.size() > ChatLocalCache::kMaxCharacters)
        mInput->setText(utf8.fromUnicode(PlayerText::cutToCharacters(characters, ChatLocalCache::kMaxCharacters)));
}

void ChatSend::sendMsg()
{
    const std::string typed = mInput->text();
    // Compared before any trimming, so only the exact text counts: with a space after it, it goes
    // on as an ordinary line.
    if (typed == kStatisticsCommand) {
        mInput->setText("");
        engine::Application& application = engine::Application::get();
        application.setStatsShown(!application.areStatsShown());
        return;
    }
    // A phone's keyboard leaves a space after the last word.
    if (PlayerText::trimmed(typed).empty()) {
        mInput->setText("");
        return;
    }
    // Judged as it goes out, after the cut; the line stays in the box, for the player to mend.
    std::string text = PlayerText::lineToSend(typed, ChatLocalCache::kMaxCharacters);
    if (const char* fault = textFaultKey(PlayerText::faultOf(text))) {
        MenuTips::ShowTips(TextMng::get(fault), MenuTips::kUntilPressed);
        return;
    }
    // Emptied before the request goes out, because onRefused takes an empty box as the sign that
    // no other line has been begun.
    mInput->setText("");

    const int channel = DataMng::Get()->chat().channel;
    // Copied before canSend gets the text, so that what onRefused puts back is the line as it
    // passed the check above, whatever that call does to it.
    const std::string line = text;
    if (!ChatLocalCache::Get()->canSend(text)) {
        showLocally(text);
        return;
    }
    ClientHelper::DoLogAction(FunnelNode::kChatSent);
    ClientHelper::DoRequestSendChat(channel, text, onReply(this, [this, line](const res_chat& reply) {
                                        velk::Log::Verbose(velk::kTraceTag, "send chat msg res: %d", reply.result);
                                        if (reply.result != kResultOk)
                                            onRefused(line, reply);
                                    }));
}

void ChatSend::onRefused(const std::string& line, const res_chat& reply)
{
    // Back in the box, unless the player has begun another line meanwhile.
    if (mInput->text().empty())
        mInput->setText(line);
    MenuTips::ShowTips(refusalOf(reply), MenuTips::kUntilPressed);
}

// Sends no request: the line joins the current channel's cache under the player's own uid, and its
// text goes through the chat filter first.
void ChatSend::showLocally(const std::string& text)
{
    ChatMng& chat = DataMng::Get()->chat();
    const auto line = chat.caches[size_t(chat.channel)].addNew();
    line->sender = DataMng::Get()->self->uid;
    line->time = velk::Clock::wallSeconds();
    line->text = ChatFilter::Get()->filter(text);
    line->kind = ChatMsgItem::Kind::Chat;
    // Comes last, so that whoever listens finds the new line already filled in.
    chat.changed.emit(chat.channel);
}
