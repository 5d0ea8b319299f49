/*
 * Sends the requests made around the lobby: entering and leaving games and casino rooms, rewards,
 * codes, ranks and prayers. These pass straight through `ask` and keep nothing. `DoLogAction` is
 * the exception, as it remembers which nodes it has reported.
 */
#include "ClientHelper.h"

#include "FunnelNode.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Requests/Send.h"
#include "velk/PerRun.h"

#include <set>

using namespace Requests;

bool ClientHelper::DoRequestGameList(const ReplyHandler<res_game_list>& handler)
{
    return ask<req_game_list>(handler);
}

bool ClientHelper::DoRequestEnterGame(int serverGameType, const ReplyHandler<res_enter_game>& handler)
{
    return ask<req_enter_game>(handler, serverGameType);
}

bool ClientHelper::DoRequestLeaveGame(const ReplyHandler<res_leave_game>& handler)
{
    return ask<req_leave_game>(handler);
}

bool ClientHelper::DoRequestEnterCasino(int roomId, const ReplyHandler<res_enter_casino>& handler)
{
    return ask<req_enter_casino>(handler, roomId);
}

bool ClientHelper::DoRequestLeaveCasino(const ReplyHandler<res_leave_casino>& handler)
{
    return ask<req_leave_casino>(handler);
}

bool ClientHelper::DoGetCommentReward(const ReplyHandler<res_comment_reward>& handler)
{
    return ask<req_comment_reward>(handler);
}

bool ClientHelper::DoGetShareReward(const ReplyHandler<res_share_reward>& handler)
{
    return ask<req_share_reward>(handler);
}

bool ClientHelper::DoCheckCode(const std::string& code, const ReplyHandler<res_cdkey>& handler)
{
    return ask<req_cdkey>(handler, code);
}

bool ClientHelper::DoRequestRank(int rankId, int page, const ReplyHandler<res_rank_list>& handler)
{
    return ask<req_rank_list>(handler, rankId, page);
}

bool ClientHelper::DoPrayJoss(uint32_t ownerUid, const ReplyHandler<res_pray_joss>& handler)
{
    return ask<req_pray_joss>(handler, ownerUid);
}

bool ClientHelper::DoGetPrayJossList(uint32_t ownerUid, const ReplyHandler<res_get_prayers>& handler)
{
    return ask<req_get_prayers>(handler, ownerUid);
}

// Reports a node at most once between two sign-ins. False means either that the node was reported
// before or that the sending failed.
bool ClientHelper::DoLogAction(int node)
{
    static velk::PerRun<std::set<int>> reported;
    // Clearing comes before the insertion below, so the sign-in node itself is reported at every
    // sign-in.
    if (node == FunnelNode::kSignedIn)
        reported->clear();
    // The node is recorded before it is sent, so one whose sending failed is not tried again until
    // the next sign-in.
    return reported->insert(node).second && tell<req_retained_node_completed>(node);
}
