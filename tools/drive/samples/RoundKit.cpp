/*
 * Registers samples of the car game's bet panel, history and user list, and of the chip piles. All
 * but the piles start from sampleRoom, which sets the shared GCDataMng to a round with betting
 * open. The panel samples then drive model and panel in turn, in the order of a real round.
 * Because sampleRoom calls init again each time, it must run before a sample places its own bets.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameCars/GCBetLayer.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCHistory.h"
#include "GameCars/GCUserList.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr uint32_t kFirstUid = 8001;
constexpr struct {
    const char* name;
    int vipLevel;
    int64_t bet;
    int64_t win;
} kPlayers[] = {{"Lucky Lucy", 9, 12'000, 48'000},       {"Big Ben", 4, 3'500, 0}, {"Mei", 2, 800, 2'400},
                {"Captain Koi", 6, 20'000, 0},           {"Otto", 0, 100, 0},      {"Rosa", 1, 1'500, 6'000},
                {"Somebody with a long name", 3, 500, 0}};

/// A car room with betting open, its players, a few bets and a history.
GCDataMng& sampleRoom()
{
    DataMng& hub = *DataMng::Get();
    if (!hub.games().getCarsGame())
        hub.games().initGame();
    auto& rooms = hub.games().getCarsGame()->rooms;
    // Just an empty list gets a room, so rooms that are already there keep their chips and limit.
    if (rooms.empty()) {
        rooms.emplace_back();
        rooms.back().chips = {100, 1'000, 10'000};
        rooms.back().betLimit = 1'000'000;
    }
    // Gives the player something to bet with, but leaves a score that is already set.
    if (hub.self->score == 0)
        hub.self->score = 152'300;

    GCDataMng& model = *GCDataMng::Get();
    model.init(0);
    model.beginBet(1, 20);
    // Uids run from 8001 to 8007. Avatars step by three and wrap at 14, giving 0, 3, 6, 9, 12, 1
    // and 4; scores climb from 40'000 to 142'000.
    for (uint32_t i = 0; i < std::size(kPlayers); ++i) {
        CPlayerDetailInfo& player = *hub.players().getPlayerOrNew(kFirstUid + i);
        player.uid = kFirstUid + i;
        player.setName(kPlayers[i].name);
        player.vipLevel = kPlayers[i].vipLevel;
        player.avatarId = uint8_t(i * 3 % 14);
        player.score = 40'000 + 17'000 * i;
        model.addUser(player.uid);
        // findUser is dereferenced unchecked, so addUser has to come first.
        RoundUser& user = *model.findUser(player.uid);
        user.bet = kPlayers[i].bet;
        user.win = kPlayers[i].win;
    }
    model.allBets = {1'200, 300, 4'500, 0, 800, 12'000, 0, 2'100, 600, 0, 9'800, 150};
    model.history = {{0, 0, 9},  {0, 0, 1}, {1, 0, 4}, {0, 20, 12}, {0, 0, 15}, {2, 0, 7}, {3, 25, 0},
                     {0, 0, 20}, {4, 5, 3}, {0, 0, 6}, {5, 7, 11},  {0, 0, 2},  {6, 0, 0}, {0, 0, 22}};
    return model;
}

Node* betLayer()
{
    GCDataMng& model = sampleRoom();
    auto* panel = new GCBetLayer({});
    // Two bets on place 5 and one on place 10, made before the panel opens so that it has bets to
    // show.
    model.betAt_(5);
    model.betAt_(5);
    model.betAt_(10);
    panel->openBetting();
    panel->updateMyScore();
    return panel;
}

Node* betLayerResult()
{
    GCDataMng& model = sampleRoom();
    auto* panel = new GCBetLayer({});
    model.betAt_(1);
    model.betAt_(6);
    panel->openBetting();
    // Bets are confirmed while betting is still open; endBet and closeBetting then end it for the
    // model and the panel.
    model.confirmBets();
    model.endBet(5);
    panel->closeBetting();
    // Make 2 in red: every colour of that make wins.
    model.runResult({.kind = CarPlaying::kOneCar, .positions = {1}}, 33);
    // The panel opens the result after runResult has put it into the model.
    panel->openResult();
    panel->stateOfResult();
    return panel;
}

Node* userList()
{
    sampleRoom();
    auto* list = new GCUserList;
    list->initList();
    list->updateOnlineAndBetAll(31'750);
    list->updateWin();
    return list;
}

Node* history()
{
    // GCHistory takes no arguments, so the model has to hold the history before it is built.
    sampleRoom();
    return new GCHistory;
}

/// Piles of each height that a panel gives, the highest glittering.
Node* stacks()
{
    constexpr struct {
        uint64_t chips;
        int64_t amount;
    } kPiles[] = {{0, 0}, {1, 40}, {4, 800}, {12, 9'999}, {20, 48'000}, {31, 12'500'000}};
    auto* row = new Node;
    for (size_t i = 0; i < std::size(kPiles); ++i) {
        auto* stack = row->addChild(new GSBetedInfoNode(kPiles[i].chips, kPiles[i].amount));
        // Puts the piles 100 apart from x 417 to 917, which centres the row on 667.
        stack->setPosition({417 + 100 * float(i), 250});
        // Asked of all six piles alike; the node itself decides which of them glitter.
        stack->showEffect(true);
    }
    return row;
}

const samples::Area kRoundKit{
    {"GCBetLayer", betLayer}, {"GCBetLayer.result", betLayerResult}, {"GCHistory", history},
    {"GCUserList", userList}, {"GSBetedInfoNode", stacks},
};

} // namespace
