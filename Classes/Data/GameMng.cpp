#include "Data/GameMng.h"

#include "Config/TextMng.h"
#include "Data/Lookup.h"

namespace {

template <class Info>
std::shared_ptr<CGameInfoBase> makeGame()
{
    return std::make_shared<Info>();
}

/// By game kind.
constexpr struct {
    std::shared_ptr<CGameInfoBase> (*make)();
    const char* titleKey;
} kGames[kGameKindCount] = {
    {makeGame<CSharkGameInfo>, "GameJinShaYinSha"},    {makeGame<CForestGameInfo>, "GameMirokavelta"},
    {makeGame<CShuihuGameInfo>, "GameShuiHuZhuan"},    {makeGame<CFishGameInfo>, "GameFish"},
    {makeGame<CCarsGameInfo>, "GameBenChiBaoMa"},      {makeGame<CYZMGameInfo>, "GameYangZhouMeng"},
    {makeGame<CNineLightsGameInfo>, "GameNineLights"}, {makeGame<CDouNiuGameInfo>, "GameDouNiu"},
};

} // namespace

void GameMng::initGame()
{
    currentGame = kNoGame;
    mGames.clear();
    for (const auto& game : kGames)
        mGames.push_back(game.make());
}

void GameMng::initGameTitle()
{
    for (size_t kind = 0; kind < mGames.size(); ++kind)
        mGames[kind]->title = TextMng::get(kGames[kind].titleKey);
}

std::shared_ptr<CGameInfoBase> GameMng::getGameInfo(size_t kind) const
{
    return kind < mGames.size() ? mGames[kind] : nullptr;
}

template <class Info>
Info* GameMng::gameAs(GameKind kind) const
{
    return dynamic_cast<Info*>(getGameInfo(kind).get());
}

CSharkGameInfo* GameMng::getSharkGame() const
{
    return gameAs<CSharkGameInfo>(kGameShark);
}

CForestGameInfo* GameMng::getForestGame() const
{
    return gameAs<CForestGameInfo>(kGameForest);
}

CShuihuGameInfo* GameMng::getShuihuGame() const
{
    return gameAs<CShuihuGameInfo>(kGameWaterMargin);
}

CFishGameInfo* GameMng::getFishGame() const
{
    return gameAs<CFishGameInfo>(kGameFishing);
}

CCarsGameInfo* GameMng::getCarsGame() const
{
    return gameAs<CCarsGameInfo>(kGameCars);
}

CYZMGameInfo* GameMng::getYZMGame() const
{
    return gameAs<CYZMGameInfo>(kGameThreeBoard);
}

CNineLightsGameInfo* GameMng::getNineLightsGame() const
{
    return gameAs<CNineLightsGameInfo>(kGameNineLights);
}

CDouNiuGameInfo* GameMng::getDouNiuGame() const
{
    return gameAs<CDouNiuGameInfo>(kGameCow);
}

std::string GameMng::getGameNameByGameType(int serverType) const
{
    const auto* game = findFirst(mGames, serverType, &CGameInfoBase::serverType);
    return game ? (*game)->title : "";
}
