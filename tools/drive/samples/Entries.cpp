#include "Data/DataMng.h"
#include "Lobby/GameEntry.h"
#include "Lobby/GameEntryUpdate.h"
#include "Lobby/LobbyLock.h"
#include "Menu/DialogKit.h"
#include "Protocol/GameKind.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

/// The games as the lobby would have them: all open, the cow game locked with a badge.
void sampleGames()
{
    GameMng& games = DataMng::Get()->games;
    if (games.count() == 0)
        games.initGame();
    for (int kind = 0; kind < kGameKindCount; ++kind) {
        CGameInfoBase& info = *games.getGameInfo(size_t(kind));
        info.unlocked = kind != kGameCow;
        info.badge = kind == kGameFishing ? 1 : kind == kGameCow ? 2 : 0;
    }
}

/// One machine, selected, in the middle of the screen.
Node* selected(int kind)
{
    sampleGames();
    GameEntry* entry = centred(GameEntry::Create(kind, [] {}));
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
    sampleGames();
    GameEntry* entry = centred(GameEntry::Create(kGameCow, [] {}));
    entry->showUnlockTip(0, 1);
    return entry;
}

Node* breakingLock()
{
    sampleGames();
    GameEntry* entry = centred(GameEntry::Create(kGameCow, [] {}));
    entry->unlock({});
    return entry;
}

Node* progressBar()
{
    sampleGames();
    GameEntry* entry = centred(GameEntry::Create(kGameCars, {}));
    auto* bar = entry->addChild(new GameEntryUpdate(kGameCars));
    bar->setProgress(0.4f);
    return entry;
}

const samples::Area kEntries{
    {"GameEntry", row},
    {"GameEntry.locked", lockedWithTip},
    {"GameEntryCars", [] { return selected(kGameCars); }},
    {"GameEntryDouNiu", [] { return selected(kGameCow); }},
    {"GameEntryFish", [] { return selected(kGameFishing); }},
    {"GameEntryForestBall", [] { return selected(kGameForest); }},
    {"GameEntryNine", [] { return selected(kGameNineLights); }},
    {"GameEntryShark", [] { return selected(kGameShark); }},
    {"GameEntryShuihu", [] { return selected(kGameWaterMargin); }},
    {"GameEntryUpdate", progressBar},
    {"GameEntryYZM", [] { return selected(kGameThreeBoard); }},
    {"LobbyLock", breakingLock},
};

} // namespace
