#include "ClientHelper.h"

#include "FunnelNode.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Requests/Send.h"

#include <set>

using namespace Requests;

bool ClientHelper::DoRequestGameList(const Handler& handler)
{
    return ask<req_game_list, res_game_list>(handler);
}

bool ClientHelper::DoRequestEnterGame(int serverGameType, const Handler& handler)
{
    return ask<req_enter_game, res_enter_game>(handler, serverGameType);
}

bool ClientHelper::DoRequestLeaveGame(const Handler& handler)
{
    return ask<req_leave_game, res_leave_game>(handler);
}

bool ClientHelper::DoRequestEnterCasino(int roomId, const Handler& handler)
{
    return ask<req_enter_casino, res_enter_casino>(handler, roomId);
}

bool ClientHelper::DoRequestLeaveCasino(const Handler& handler)
{
    return ask<req_leave_casino, res_leave_casino>(handler);
}

bool ClientHelper::DoGetCommentReward(const Handler& handler)
{
    return ask<req_comment_reward, res_comment_reward>(handler);
}

bool ClientHelper::DoGetShareReward(const Handler& handler)
{
    return ask<req_share_reward, res_share_reward>(handler);
}

bool ClientHelper::DoCheckCode(const std::string& code, const Handler& handler)
{
    return ask<req_cdkey, res_cdkey>(handler, code);
}

bool ClientHelper::DoRequestRank(int rankId, int page, const Handler& handler)
{
    return ask<req_rank_list, res_rank_list>(handler, rankId, page);
}

bool ClientHelper::DoPrayJoss(uint32_t ownerUid, const Handler& handler)
{
    return ask<req_pray_joss, res_pray_joss>(handler, ownerUid);
}

bool ClientHelper::DoGetPrayJossList(uint32_t ownerUid, const Handler& handler)
{
    return ask<req_get_prayers, res_get_prayers>(handler, ownerUid);
}

bool ClientHelper::DoLogAction(int node)
{
    static std::set<int> reported;
    if (node == FunnelNode::kSignedIn)
        reported.clear();
    return reported.insert(node).second && tell<req_retained_node_completed>(node);
}
