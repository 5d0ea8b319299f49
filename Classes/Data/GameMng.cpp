/*
 * Builds one info object for each row of the game table and finds it again by index, by class or
 * by server type. The index in mGames is the row's index in Games::all(), which initGameTitle()
 * relies on.
 */
#include "Data/GameMng.h"

#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "Games.h"

void GameMng::initGame()
{
    currentGame = kNoGame;
    mGames.clear();
    for (const Games::Row& game : Games::all())
        mGames.push_back(game.makeInfo.call());
}

// Run it after initGame(), which replaces the objects that hold the titles.
void GameMng::initGameTitle()
{
    for (size_t kind = 0; kind < mGames.size(); ++kind)
        mGames[kind]->title = TextMng::get(Games::all()[kind].titleKey);
}

std::shared_ptr<CGameInfoBase> GameMng::getGameInfo(size_t kind) const
{
    return kind < mGames.size() ? mGames[kind] : nullptr;
}

// Returns the first game of that class or one derived from it, or null. The pointer does not own
// the game, so do not keep it across initGame().
template <class Info>
Info* GameMng::gameAs() const
{
    for (const auto& game : mGames) {
        if (auto* info = dynamic_cast<Info*>(game.get()))
            return info;
    }
    return nullptr;
}

CSharkGameInfo* GameMng::getSharkGame() const
{
    return gameAs<CSharkGameInfo>();
}

CForestGameInfo* GameMng::getForestGame() const
{
    return gameAs<CForestGameInfo>();
}

CShuihuGameInfo* GameMng::getShuihuGame() const
{
    return gameAs<CShuihuGameInfo>();
}

CFishGameInfo* GameMng::getFishGame() const
{
    return gameAs<CFishGameInfo>();
}

CCarsGameInfo* GameMng::getCarsGame() const
{
    return gameAs<CCarsGameInfo>();
}

CYZMGameInfo* GameMng::getYZMGame() const
{
    return gameAs<CYZMGameInfo>();
}

CNineLightsGameInfo* GameMng::getNineLightsGame() const
{
    return gameAs<CNineLightsGameInfo>();
}

CDouNiuGameInfo* GameMng::getDouNiuGame() const
{
    return gameAs<CDouNiuGameInfo>();
}

// An unknown server type gives an empty name.
std::string GameMng::getGameNameByGameType(int serverType) const
{
    const auto* game = findFirst(mGames, serverType, &CGameInfoBase::serverType);
    return game ? (*game)->title : "";
}
