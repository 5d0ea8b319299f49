#include "Config/RemoteConfig.h"
#include "Config/SourceMaper.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Lobby/FishCasino.h"
#include "Lobby/GameEntry.h"
#include "Lobby/GameEntryUpdate.h"
#include "Lobby/LobbyLock.h"
#include "Menu/DialogKit.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/GameKind.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

/// The games as the lobby would have them: all open, the cow game locked with a badge.
void sampleGames()
{
    GameMng& games = DataMng::Get()->games();
    if (games.count() == 0)
        games.initGame();
    for (int kind = 0; kind < kGameKindCount; ++kind) {
        CGameInfoBase& info = *games.getGameInfo(size_t(kind));
        info.unlocked = kind != kGameCow;
        info.badge = kind == kGameFishing ? 1 : kind == kGameCow ? 2 : 0;
    }
}

/// A machine in the middle of the screen, whose taps try to enter its game, as the lobby's second tap does.
GameEntry* playable(int kind)
{
    sampleGames();
    auto self = std::make_shared<engine::WeakRef<GameEntry>>();
    GameEntry* entry = centred(GameEntry::Create(kind, [self] {
        if (GameEntry* tapped = self->get())
            tapped->tryEnterGame(false);
    }));
    *self = entry;
    return entry;
}

Node* selected(int kind)
{
    GameEntry* entry = playable(kind);
    entry->beginAction();
    return entry;
}

/// All eight at rest, as a loading layer shows each of them, small enough to stand in a row.
Node* row()
{
    constexpr float kScale = 0.56f;
    constexpr float kPitch = 160;
    sampleGames();
    auto* row = centred(new velk::MyNode);
    for (int kind = 0; kind < kGameKindCount; ++kind) {
        GameEntry* entry = row->addChild(GameEntry::Create(kind, {}));
        entry->setScale(kScale);
        entry->setPosition({(float(kind) - float(kGameKindCount - 1) / 2) * kPitch, 0});
    }
    return row;
}

Node* lockedWithTip()
{
    GameEntry* entry = playable(kGameCow);
    entry->showUnlockTip(0, 1);
    return entry;
}

Node* breakingLock()
{
    GameEntry* entry = playable(kGameCow);
    entry->unlock({});
    return entry;
}

/// As the lobby's loading leaves things: the configuration fetched and the indexes of the game's groups read.
Node* downloadable()
{
    RemoteConfig& config = *RemoteConfig::Get();
    if (config.k_remote_src_url.empty())
        config.init();
    config.setGameAccess({kGameCars});
    SourceMaper::Get()->preLoadSource();
    return playable(kGameCars);
}

Node* progressBar()
{
    sampleGames();
    GameEntry* entry = centred(GameEntry::Create(kGameCars, {}));
    auto* bar = entry->addChild(new GameEntryUpdate(kGameCars));
    bar->setProgress(0.4f);
    return entry;
}

/// Five rooms as the server lists them, the third with tickets, and the player's level newly at the third.
Node* fishRooms()
{
    constexpr uint32_t kBets[] = {1, 10, 100, 500, 1000};
    constexpr uint32_t kMinScores[] = {0, 1000, 10000, 50000, 100000};
    sampleGames();
    res_fishing_list reply;
    for (uint8_t i = 0; i < std::size(kBets); ++i) {
        FishingCasinoInfo& room = reply.rooms.emplace_back();
        room.base.roomId = i;
        room.base.minScore = kMinScores[i];
        room.base.levelNeeded = uint16_t(i * 5);
        room.base.awardsTickets = i == 2;
        room.chips[0] = kBets[i];
        room.chips[1] = kBets[i] * 2;
    }
    DataMng::Get()->self->level = 10;
    FishCasino::sLastLock = 1;
    auto* list = new FishCasino;
    FishCasino::RebuildRooms(reply);
    list->onLoadOK();
    return list;
}

const samples::Area kEntries{
    {"GameEntry", row},
    {"GameEntry.locked", lockedWithTip},
    {"GameEntryCars", [] { return selected(kGameCars); }},
    {"GameEntryCars.download", downloadable},
    {"GameEntryDouNiu", [] { return selected(kGameCow); }},
    {"GameEntryFish", [] { return selected(kGameFishing); }},
    {"GameEntryForestBall", [] { return selected(kGameForest); }},
    {"GameEntryNine", [] { return selected(kGameNineLights); }},
    {"GameEntryShark", [] { return selected(kGameShark); }},
    {"GameEntryShuihu", [] { return selected(kGameWaterMargin); }},
    {"GameEntryUpdate", progressBar},
    {"GameEntryYZM", [] { return selected(kGameThreeBoard); }},
    {"FishCasino", fishRooms},
    {"LobbyLock", breakingLock},
};

} // namespace
