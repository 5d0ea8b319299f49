/*
 * Feeds the shared user list from the forest party's model and gives it that game's status node.
 */
#include "GameForest/FPUserList.h"

#include "GameForest/FPDataMng.h"
#include "GameForest/FPUserListStatusNode.h"

FPUserList::FPUserList() : RoundUserList(*FPDataMng::Get())
{
    setStatusNode(new FPUserListStatusNode);
}
