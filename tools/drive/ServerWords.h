/// What the `server` commands share: the names that scripts give games, and the player that the commands act on.
#pragma once

#include "Commands.h"
#include "Protocol/GameKind.h"
#include "server/hall/Player.h"

namespace drive {

template <class T>
using Names = std::map<std::string, T, std::less<>>;

extern const Names<GameKind> kGames;

template <class T>
T choose(Words& words, const Names<T>& names)
{
    const std::string word = words.word();
    if (const auto entry = names.find(word); entry != names.end())
        return entry->second;

    std::string choices;
    for (const auto& [name, value] : names)
        choices += " " + name;
    throw Failure("\"" + word + "\" is none of:" + choices);
}

/// On the server's thread, with the driver's own client.
void withPlayer(Session& session, const std::function<void(server::Player&)>& work);
bool isSlot(GameKind game);

/// The `server` commands of the slot machines.
CommandTable slotServerCommands();
/// The `server` commands that look at the round games' bets.
CommandTable roundServerCommands();

} // namespace drive
