#include "GameCars/GCUserList.h"

#include "GameCars/GCDataMng.h"

GCUserListStatusNode::GCUserListStatusNode() : RoundUserListStatus(*GCDataMng::Get()) {}

GCUserList::GCUserList() : RoundUserList(*GCDataMng::Get())
{
    setStatusNode(new GCUserListStatusNode);
}
