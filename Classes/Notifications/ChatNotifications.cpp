// What appears in the chat: players' lines, red envelopes and the marquee.

#include "Config/ChatFilter.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Notifications/Routes.h"
#include "Protocol/ChatMessages.h"
#include "velk/Clock.h"
#include "velk/Log.h"

namespace {

constexpr const char* kEnvelopeTextKey = "EnvelopeCall";

// Read anew on each call, so switching the chat on while the game runs takes effect without adding
// the routes again.
bool takesChat()
{
    return RemoteConfig::Get()->chat_use;
}

bool takesEnvelopes()
{
    if (!takesChat())
        velk::Log::Verbose(velk::kTraceTag, "Chat is off");
    return takesChat();
}

// A channel byte other than the world's is filed as local. The time is this device's clock on
// arrival, not one sent by the server.
void fileLine(uint8_t channelByte, ChatMsgItem line)
{
    const int channel = channelByte == kChannelWorld ? ChatMng::kWorld : ChatMng::kLocal;
    line.time = velk::Clock::wallSeconds();
    ChatMng& chat = DataMng::Get()->chat();
    *chat.caches[channel].addNew() = std::move(line);
    // Emitted only after the line is stored, because listeners such as NoticeLayer read the newest
    // line back from the cache.
    chat.changed.emit(channel);
}

/// Empty when the sender is the system, whose record no message may change.
std::shared_ptr<CPlayerDetailInfo> senderRecord(uint32_t uid)
{
    // The last system id itself still counts as the system; players begin one above it.
    return uid > kLastSystemSenderId ? DataMng::Get()->players().getPlayerOrNew(uid) : nullptr;
}

void onChat(const ntf_chat& chat)
{
    ChatMsgItem line;
    // Only players' lines pass the filter; the texts of envelopes and marquees do not.
    line.text = ChatFilter::Get()->filter(chat.text);
    // A chat line also refreshes the sender's record, so name, VIP level, avatar and location
    // follow the latest message. For a system sender the line keeps its default sender.
    if (const auto sender = senderRecord(chat.senderId)) {
        line.sender = sender->uid;
        sender->setName(chat.nickname);
        sender->vipLevel = chat.vipLevel;
        sender->customAvatarVersion = chat.customAvatarVersion;
        sender->avatarId = chat.avatarId;
        sender->address = chat.location;
    }
    fileLine(chat.channel, std::move(line));
}

void onRedEnvelope(const ntf_red_envelope& envelope)
{
    ChatMsgItem line;
    line.kind = ChatMsgItem::Kind::RedEnvelope;
    // The wording comes from the local texts; the message itself supplies only the envelope's data
    // and its sender.
    line.text = TextMng::get(kEnvelopeTextKey);
    line.envelopeKind = envelope.kind;
    line.envelopeVipLevel = envelope.vipLevelNeeded;
    line.envelopeId = envelope.envelopeId;
    if (const auto sender = senderRecord(envelope.sender.playerId)) {
        line.sender = sender->uid;
        MsgTrans::Copy(*sender, envelope.sender);
    }
    fileLine(envelope.channel, std::move(line));
}

void onMarquee(const ntf_marquee_msg& marquee)
{
    ChatMsgItem line;
    line.kind = ChatMsgItem::Kind::Marquee;
    line.sender = PlayerCache::kAnnouncementUid;
    line.text = marquee.text;
    // A marquee has no envelope, and its tag is carried in the envelope id's field. Readers have
    // to check the line's kind before using that field.
    line.envelopeId = marquee.tag;
    fileLine(kChannelWorld, std::move(line));
}

} // namespace

void addChatRoutes(Routes& routes)
{
    // Chat lines and envelopes depend on the chat switch. The marquee has no condition, so its
    // lines are filed under the world channel even while the chat is off.
    routes.on(onChat, takesChat);
    routes.on(onRedEnvelope, takesEnvelopes);
    routes.on(onMarquee);
}
