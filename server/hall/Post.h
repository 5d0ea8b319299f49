/// How mail reaches a mailbox: stored first, then announced to its owner if they are online.
#pragma once

#include "server/storage/MailStore.h"

namespace server {

class Hall;
class Player;

/// Stores the mail and pushes its header to the owner, who may be offline. False when the owner's mailbox is full.
bool post(Hall& hall, Mail mail);

/// A mail from that player, or robot, to another, with its sender's card filled in. Empty when the sender is unknown.
std::optional<Mail> letterFrom(Hall& hall, uint32_t sender, uint32_t receiver, const std::string& title,
                               const std::string& text);

/// A robot answers a letter with one of its own.
void answerAsRobot(Hall& hall, uint32_t robot, const Player& writer);

} // namespace server
