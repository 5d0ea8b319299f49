/*
 * Ties each game kind to what is needed to show and open that game: names, resource groups, lobby
 * entry, room list, the way into a room and the notification routes. Small templates turn classes
 * into plain functions that a constant table can hold. Entering a room puts the room into the
 * game's model and then replaces the current game with a loading layer. A check at compile time
 * ties each row's position to its kind, and find relies on that when it indexes the table.
 */
#include "Games.h"

#include "Data/GameMng.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCLoading.h"
#include "GameCow/DNDataMng.h"
#include "GameCow/DNLoading.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishLoading.h"
#include "GameForest/FPDataMng.h"
#include "GameForest/FPLoading.h"
#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLLoading.h"
#include "GameScene.h"
#include "GameShark/GSLoading.h"
#include "GameShark/SharkDataMng.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotLoading.h"
#include "GameSlots/YZMDataMng.h"
#include "Lobby/CarsCasino.h"
#include "Lobby/DouNiuCasino.h"
#include "Lobby/FishCasino.h"
#include "Lobby/ForestCasino.h"
#include "Lobby/GameEntryCars.h"
#include "Lobby/GameEntryDouNiu.h"
#include "Lobby/GameEntryFish.h"
#include "Lobby/GameEntryForestBall.h"
#include "Lobby/GameEntryNine.h"
#include "Lobby/GameEntryShark.h"
#include "Lobby/GameEntryShuihu.h"
#include "Lobby/GameEntryYZM.h"
#include "Lobby/NineLightsCasino.h"
#include "Lobby/SharkCasino.h"
#include "Lobby/ShuihuCasino.h"
#include "Lobby/YZMCasino.h"
#include "Notifications/RoundRoutes.h"

#include <string_view>

namespace {

// What a row is made of. Each checks, where it is named, that the class is one of the kind that it makes.

template <std::derived_from<CGameInfoBase> Info>
std::shared_ptr<CGameInfoBase> info()
{
    // The shared pointer is made for the concrete class and then converted, so the right
    // destructor runs when the last owner lets go.
    return std::make_shared<Info>();
}

template <std::derived_from<GameEntry> Entry>
GameEntry* entry(std::function<void()> onTap)
{
    // The tap handler arrives by value and is moved on, so the entry gets it without a second
    // copy.
    return new Entry(std::move(onTap));
}

template <std::derived_from<velk::MyLayer> List>
engine::Node* rooms()
{
    return new List;
}

/// The model keeps the room index; the loading layer asks for the room's players and then opens the game.
template <class Model, std::derived_from<GameLayerBase> Loading>
void enter(int roomIndex)
{
    // The room has to be set first: a loading layer made earlier would find the model still at the
    // previous room.
    Model::Get()->init(roomIndex);
    GameScene::Get()->replaceGame(new Loading);
}

/// The water margin's loading layer opens its special room too, which the full-win collection enters.
void enterWaterMargin(int roomIndex)
{
    SHDataMng::Get()->initGame(roomIndex);
    GameScene::Get()->replaceGame(new SHLoading(false));
}

/// The room decides the board.
void enterThreeBoard(int roomIndex)
{
    YZMDataMng::Get()->initGame(roomIndex);
    GameScene::Get()->replaceGame(new YZMLoading(roomIndex));
}

// This model is started through initGame where the enter template calls init, so the game has a
// function of its own. The order is the same, model first and layer second.
void enterCow(int roomIndex)
{
    DNDataMng::Get()->initGame(roomIndex);
    GameScene::Get()->replaceGame(new DNLoading);
}

/// For a round game whose notifications are the five of the scheme, read in the common way.
template <class Model, RoundFamily Family>
void roundRoutes(Routes& routes)
{
    RoundRoutes::add<Model, Family>(routes);
}

void addSharkRoutes(Routes& routes)
{
    // Only the shark game sets these two options. The car and nine lights games set logsBetAnswers
    // instead, and the forest and cow games pass no options, so they get the defaults.
    RoundRoutes::add<SharkDataMng, SharkFamily>(routes, {.refusalTipSeconds = 10, .cutsLongTotals = true});
}

void addCarRoutes(Routes& routes)
{
    RoundRoutes::add<GCDataMng, CarFamily>(routes, {.logsBetAnswers = true});
}

void addNineLightsRoutes(Routes& routes)
{
    RoundRoutes::add<NLDataMng, NineLightsFamily>(routes, {.logsBetAnswers = true});
}

/// The cow game has a sixth: the jackpot's drop.
void addCowRoutes(Routes& routes)
{
    RoundRoutes::add<DNDataMng, CowFamily>(routes);
    // The plus makes the lambda a plain function pointer, whose type carries the message type. The
    // handler looks the model up when the notice arrives, so it holds no pointer to it.
    routes.on(
        +[](const ntf_cow_game_drop_jp& drop) { DNDataMng::Get()->setJP(drop.winnerId, drop.pool, drop.amount); });
}

// The lists differ in length and the rows only refer to them, so they have to stay constants with
// static storage. res_zoo and res_zoo3d belong to four games: shark, forest, cars and nine lights.
// A renamed group must be changed in each list that has it.
constexpr const char* kSharkGroups[] = {"res_shark", "res_shark3d", "res_zoo", "res_zoo3d"};
constexpr const char* kForestGroups[] = {"res_forest", "res_forest3d", "res_zoo", "res_zoo3d"};
constexpr const char* kWaterMarginGroups[] = {"res_shz"};
constexpr const char* kFishingGroups[] = {"res_fish"};
constexpr const char* kCarGroups[] = {"res_cars", "res_zoo", "res_zoo3d"};
constexpr const char* kThreeBoardGroups[] = {"res_yzm"};
constexpr const char* kNineLightsGroups[] = {"res_nine", "res_nine3d", "res_zoo", "res_zoo3d"};
constexpr const char* kCowGroups[] = {"res_dn"};

using Games::kNoRoutes;

/// By game kind.
constexpr Games::Row kGames[] = {
    {
        .kind = kGameShark,
        .prefix = "GS",
        .titleKey = "GameJinShaYinSha",
        .resourceGroups = kSharkGroups,
        .makeInfo = info<CSharkGameInfo>,
        .makeEntry = entry<GameEntryShark>,
        .makeRoomList = rooms<SharkCasino>,
        .enterRoom = enter<SharkDataMng, GSLoading>,
        .addRoutes = addSharkRoutes,
    },
    {
        .kind = kGameForest,
        .prefix = "FP",
        .titleKey = "GameMirokavelta",
        .resourceGroups = kForestGroups,
        .makeInfo = info<CForestGameInfo>,
        .makeEntry = entry<GameEntryForestBall>,
        .makeRoomList = rooms<ForestCasino>,
        .enterRoom = enter<FPDataMng, FPLoading>,
        .addRoutes = roundRoutes<FPDataMng, ForestFamily>,
    },
    {
        .kind = kGameWaterMargin,
        .prefix = "SH",
        .titleKey = "GameShuiHuZhuan",
        .resourceGroups = kWaterMarginGroups,
        .makeInfo = info<CShuihuGameInfo>,
        .makeEntry = entry<GameEntryShuihu>,
        .makeRoomList = rooms<ShuihuCasino>,
        .enterRoom = enterWaterMargin,
        .addRoutes = kNoRoutes,
    },
    {
        .kind = kGameFishing,
        .prefix = "Fish",
        .titleKey = "GameFish",
        .resourceGroups = kFishingGroups,
        .makeInfo = info<CFishGameInfo>,
        .makeEntry = entry<GameEntryFish>,
        .makeRoomList = rooms<FishCasino>,
        .enterRoom = enter<FishGameDataMng, FishLoading>,
        .addRoutes = kNoRoutes,
    },
    {
        .kind = kGameCars,
        .prefix = "GC",
        .titleKey = "GameBenChiBaoMa",
        .resourceGroups = kCarGroups,
        .makeInfo = info<CCarsGameInfo>,
        .makeEntry = entry<GameEntryCars>,
        .makeRoomList = rooms<CarsCasino>,
        .enterRoom = enter<GCDataMng, GCLoading>,
        .addRoutes = addCarRoutes,
    },
    {
        .kind = kGameThreeBoard,
        .prefix = "YZM",
        .titleKey = "GameYangZhouMeng",
        .resourceGroups = kThreeBoardGroups,
        .makeInfo = info<CYZMGameInfo>,
        .makeEntry = entry<GameEntryYZM>,
        .makeRoomList = rooms<YZMCasino>,
        .enterRoom = enterThreeBoard,
        .addRoutes = kNoRoutes,
    },
    {
        .kind = kGameNineLights,
        .prefix = "NL",
        .titleKey = "GameNineLights",
        .resourceGroups = kNineLightsGroups,
        .makeInfo = info<CNineLightsGameInfo>,
        .makeEntry = entry<GameEntryNine>,
        .makeRoomList = rooms<NineLightsCasino>,
        .enterRoom = enter<NLDataMng, NLLoading>,
        .addRoutes = addNineLightsRoutes,
    },
    {
        .kind = kGameCow,
        .prefix = "DN",
        .titleKey = "GameDouNiu",
        .resourceGroups = kCowGroups,
        .makeInfo = info<CDouNiuGameInfo>,
        .makeEntry = entry<GameEntryDouNiu>,
        .makeRoomList = rooms<DouNiuCasino>,
        .enterRoom = enterCow,
        .addRoutes = addCowRoutes,
    },
};

/// A null name would not read as a constant, and so fails this too.
constexpr bool isWhole(const Games::Row& row, size_t index)
{
    // The row's kind must equal its index, so the third row has to be kind 2. The prefix, the
    // title key and the group list must not be empty. The function fields are not tested here.
    return row.kind == GameKind(index) && !std::string_view(row.prefix).empty() &&
           !std::string_view(row.titleKey).empty() && !row.resourceGroups.empty();
}

// Runs during compilation, so a misplaced or incomplete row stops the build and costs nothing at
// run time.
constexpr bool areWhole()
{
    for (size_t index = 0; index < std::size(kGames); ++index) {
        if (!isWhole(kGames[index], index))
            return false;
    }
    // The loop sees only the rows that exist, so the count is compared as well. A row missing in
    // the middle shifts the later kinds and fails in the loop; one missing at the end is caught
    // only here.
    return std::size(kGames) == kGameKindCount;
}

// A new game kind needs its row at the matching place in the table, or this line fails.
static_assert(areWhole(), "one row for each game kind, in the order of the kinds, each with its names and groups");

} // namespace

// Takes a plain int, so a number from elsewhere can be asked for directly. A kind below 0 or from
// kGameKindCount upwards gives null, which the caller has to check. Any other kind is used as the
// index, which is right only because the assertion above fixes the order. The row lives as long as
// the program, so the pointer may be kept and must not be deleted.
const Games::Row* Games::find(int kind)
{
    return kind >= 0 && kind < kGameKindCount ? &kGames[kind] : nullptr;
}

std::span<const Games::Row> Games::all()
{
    // The span views the table itself and copies nothing; the position of a row in it is also its
    // game kind.
    return kGames;
}
