/*
 * Sends the requests of the slot, fishing and round-based games. Each sender turns its arguments
 * into one message and passes it to `ask` with the caller's handler, or to `tell` where no reply
 * is awaited, and returns what `DoRequest` returns. Nothing is kept here between calls, and no
 * argument is checked. The handler's type ties it to the request, so the handler of one game's
 * list cannot be given to another game's.
 */
#include "ClientHelper.h"

#include "Protocol/CarMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/ForestMessages.h"
#include "Protocol/NineLightsMessages.h"
#include "Protocol/SharkMessages.h"
#include "Protocol/SlotMessages.h"
#include "Requests/Send.h"

using namespace Requests;

// A request sent without values compiles only while its message has no fields. Once a field is
// added to such a message, its sender here must pass a value for it.
bool ClientHelper::DoRequestShuihuList(const ReplyHandler<res_shuihu_list>& handler)
{
    return ask<req_shuihu_list>(handler);
}

bool ClientHelper::DoGetShuihuPlayers(const ReplyHandler<res_shuihu_player_list>& handler)
{
    return ask<req_shuihu_player_list>(handler);
}

// `betIndex` goes out as given, cut to the width of its field. Its range is not checked here, so
// the caller must pass an index that the server knows.
bool ClientHelper::DoShuihuBet(int betIndex, const ReplyHandler<res_shuihu_bet>& handler)
{
    return ask<req_shuihu_bet>(handler, betIndex);
}

bool ClientHelper::DoRequestYZMList(const ReplyHandler<res_yzm_list>& handler)
{
    return ask<req_yzm_list>(handler);
}

bool ClientHelper::DoGetYZMPlayers(const ReplyHandler<res_yzm_player_list>& handler)
{
    return ask<req_yzm_player_list>(handler);
}

bool ClientHelper::DoYZMBet(int betIndex, const ReplyHandler<res_yzm_bet>& handler)
{
    return ask<req_yzm_bet>(handler, betIndex);
}

bool ClientHelper::DoRequestFishList(const ReplyHandler<res_fishing_list>& handler)
{
    return ask<req_fishing_list>(handler);
}

bool ClientHelper::DoRequestFishPlayerIn(const ReplyHandler<res_fishing_add_robot>& handler)
{
    return ask<req_fishing_add_robot>(handler);
}

// Names the player to take out by uid, whereas `DoRequestFishPlayerIn` sends no values and so
// leaves the choice to the server.
bool ClientHelper::DoRequestFishPlayerOut(uint32_t robotUid, const ReplyHandler<res_fishing_remove_robot>& handler)
{
    return ask<req_fishing_remove_robot>(handler, robotUid);
}

// Takes no handler: the result tells how the sending went, and nothing of what the server made of
// the win.
bool ClientHelper::DoFishBigWin(uint32_t robotUid, int fishKind, int64_t win)
{
    return tell<req_fishing_kill_boss>(robotUid, fishKind, win);
}

bool ClientHelper::DoSyncFish2(uint32_t fishId, int fishKind, int64_t bet, const std::vector<uint32_t>& linkedFishIds,
                               int64_t linkedWin)
{
    // The wire order differs from the parameter order: `linkedWin` goes before the list of fish.
    // Fish 7 of kind 3 with a bet of 100, linked fish 8 and 9 and a linked win of 50 goes out as
    // 7, 3, 100, 50, {8, 9}.
    return tell<req_fishing2_bet_info>(fishId, fishKind, bet, linkedWin, linkedFishIds);
}

bool ClientHelper::DoReqFishUnlock(const ReplyHandler<res_fishing_unlock_bet>& handler)
{
    return ask<req_fishing_unlock_bet>(handler);
}

bool ClientHelper::DoRequestForestList(const ReplyHandler<res_forest_party_list>& handler)
{
    return ask<req_forest_party_list>(handler);
}

bool ClientHelper::DoGetForestPlayers(const ReplyHandler<res_forest_party_player_list>& handler)
{
    return ask<req_forest_party_player_list>(handler);
}

bool ClientHelper::DoRequestGoldSharkList(const ReplyHandler<res_gold_shark_list>& handler)
{
    return ask<req_gold_shark_list>(handler);
}

bool ClientHelper::DoRequestSharkPlayerList(const ReplyHandler<res_gold_shark_player_list>& handler)
{
    return ask<req_gold_shark_player_list>(handler);
}

bool ClientHelper::DoRequestDNRooms(const ReplyHandler<res_cow_game_list>& handler)
{
    return ask<req_cow_game_list>(handler);
}

bool ClientHelper::DoRequestDNUsers(const ReplyHandler<res_cow_game_player_list>& handler)
{
    return ask<req_cow_game_player_list>(handler);
}

bool ClientHelper::DoRequestCarsList(const ReplyHandler<res_benz_bmw_list>& handler)
{
    return ask<req_benz_bmw_list>(handler);
}

bool ClientHelper::DoRequestCarsPlayers(const ReplyHandler<res_benz_bmw_player_list>& handler)
{
    return ask<req_benz_bmw_player_list>(handler);
}

bool ClientHelper::DoRequestNineLightsList(const ReplyHandler<res_nine_gates_list>& handler)
{
    return ask<req_nine_gates_list>(handler);
}

bool ClientHelper::DoRequestNineLightsPlayers(const ReplyHandler<res_nine_gates_player_list>& handler)
{
    return ask<req_nine_gates_player_list>(handler);
}
