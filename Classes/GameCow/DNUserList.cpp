/*
 * Hands the cow room's model to the shared list and its status node.
 */
#include "GameCow/DNUserList.h"

#include "GameCow/DNDataMng.h"

DNUserListStatusNode::DNUserListStatusNode() : RoundUserListStatus(*DNDataMng::Get()) {}

DNUserList::DNUserList() : RoundUserList(*DNDataMng::Get())
{
    setStatusNode(new DNUserListStatusNode);
}
