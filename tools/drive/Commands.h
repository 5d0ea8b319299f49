/// The commands that scripts are made of; docs/scripted-play.md describes them.
#pragma once

#include "Session.h"
#include "Words.h"

#include <map>

namespace drive {

/// Reads its arguments and acts, or throws `Failure`.
using Command = std::function<void(Session&, Words&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

/// What a player does: waiting, touching, typing.
CommandTable playerCommands();
/// What a developer does: looking and measuring.
CommandTable lookingCommands();
/// What happens at the other end: `server ...`.
CommandTable serverCommands();
/// What a bad disk does to the document folder: `files ...`.
CommandTable fileCommands();
/// Whether a long run gives back what it takes: `steady ...`.
CommandTable steadyCommands();

/// The balance in the server's books of the player who is logged in, if one is.
std::optional<int64_t> scoreOnServer(Session& session);
/// Frames that `server mangle` has spoilt so far, by message id.
std::map<uint16_t, uint64_t> framesMangled(Session& session);

void monkey(Session& session, Words& words);
/// A CONDITION of `until`, `expect` and `if`, read from the words, to be asked later.
std::function<bool()> readCondition(Session& session, Words& words);

} // namespace drive
