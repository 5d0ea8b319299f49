// The player's bets in the five round-based games.

#include "GameCars/GCDataMng.h"
#include "GameCow/DNDataMng.h"
#include "GameForest/FPDataMng.h"
#include "GameNineLights/NLDataMng.h"
#include "GameShark/SharkDataMng.h"
#include "Protocol/CarMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/ForestMessages.h"
#include "Protocol/NineLightsMessages.h"
#include "Protocol/SharkMessages.h"
#include "Requests/Send.h"

using Requests::sendBets;

// The bets are read from the data manager when this is called, so the message holds what has been
// placed by then. Their order in `myBets` is their order on the wire, after the `isFinal` field.
// An amount above 32 bits loses its upper part: 4294967297 would go out as 1.
bool ClientHelper::DoSyncFPBet(bool isFinal, const ReplyHandler<res_forest_party_bets>& handler)
{
    return sendBets<req_forest_party_bets>(isFinal, FPDataMng::Get()->myBets, handler);
}

// Takes no handler, so `sendBets` falls back on an empty one: the message goes out and no reply is
// awaited.
bool ClientHelper::DoSyncSharkBet(bool isFinal)
{
    return sendBets<req_gold_shark_bets>(isFinal, SharkDataMng::Get()->myBets);
}

bool ClientHelper::DoSyncDNBet(bool isFinal, const ReplyHandler<res_cow_game_bets>& handler)
{
    return sendBets<req_cow_game_bets>(isFinal, DNDataMng::Get()->myBets, handler);
}

bool ClientHelper::DoSyncCarsBet(bool isFinal, const ReplyHandler<res_benz_bmw_bets>& handler)
{
    return sendBets<req_benz_bmw_bets>(isFinal, GCDataMng::Get()->myBets, handler);
}

bool ClientHelper::DoSyncNineLightsBet(bool isFinal, const ReplyHandler<res_nine_gates_bets>& handler)
{
    return sendBets<req_nine_gates_bets>(isFinal, NLDataMng::Get()->myBets, handler);
}
