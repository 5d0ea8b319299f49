#include "server/handlers/Handlers.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/PlayerText.h"
#include "server/hall/Chat.h"
#include "server/hall/Hall.h"
#include "velk/Clock.h"

namespace server {
namespace {

/// Why a line does not go out.
enum ChatRefusal : uint8_t { kNoSuchChannel = 2, kTooMany = 4 };

void chat(Player& player, const req_chat& request)
{
    const auto channel = ChatChannel(request.channel);
    // Judged as it goes out, after the cut: a line of one character too long for it is blank by then.
    const std::string line = PlayerText::lineToSend(request.text, ChatRules::kMaxCharacters);
    const std::string text = filterChat(player.hall().controls().chat, line);
    uint8_t result = kResultOk;
    if (channel != ChatChannel::World && channel != ChatChannel::Local)
        result = kNoSuchChannel;
    else if (const PlayerText::Fault fault = PlayerText::faultOf(line))
        result = fault;
    else if (!player.chatHistory.admit(player.hall().controls().chat, text, velk::Clock::wallSeconds()))
        result = kTooMany;
    player.answer<res_chat>(result);
    if (result == kResultOk)
        say(player.hall(), player.detail().card, channel, text, player.room());
}

} // namespace

void addChatHandlers(Handlers& handlers)
{
    handlers.add(chat);
}

} // namespace server
