/// Chat lines going out to those who hear them.
#pragma once

#include "Protocol/Records.h"

#include <string>
#include <vector>

namespace server {

class Hall;
class Player;
class Room;

/// As the wire numbers them.
enum class ChatChannel : uint8_t { World = 1, Local = 2 };

/// The world hears every line of its channel; a local line is heard in the speaker's room, or in the lobby by those
/// in the lobby. The speaker hears it too.
std::vector<Player*> listenersOf(Hall& hall, ChatChannel channel, const Room* room);
void say(Hall& hall, const PlayerSimpleInfo& speaker, ChatChannel channel, const std::string& text, const Room* room);

} // namespace server
