/*
 * Picks the players who hear a chat line and sends each of them the same message, built once from
 * the speaker's record.
 */
#include "server/hall/Chat.h"

#include "Protocol/ChatMessages.h"
#include "server/hall/Hall.h"

namespace server {

std::vector<Player*> listenersOf(Hall& hall, ChatChannel channel, const Room* room)
{
    std::vector<Player*> listeners = hall.playersOnline();
    // Rooms are compared by pointer, so a null room keeps the players whose own room is null. Any
    // channel other than World is treated as local.
    std::erase_if(listeners,
                  [&](const Player* listener) { return channel != ChatChannel::World && listener->room() != room; });
    return listeners;
}

void say(Hall& hall, const PlayerSimpleInfo& speaker, ChatChannel channel, const std::string& text, const Room* room)
{
    ntf_chat line;
    line.channel = uint8_t(channel);
    line.senderId = speaker.playerId;
    line.avatarId = speaker.avatarId;
    line.customAvatarVersion = speaker.customAvatarVersion;
    line.vipLevel = speaker.vipLevel;
    line.nickname = speaker.nickname.str();
    line.location = speaker.location.str();
    line.text = text;
    for (Player* listener : listenersOf(hall, channel, room))
        listener->send(line);
}

} // namespace server
