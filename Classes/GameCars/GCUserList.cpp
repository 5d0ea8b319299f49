#include "GameCars/GCUserList.h"

#include "GameCars/GCDataMng.h"

GCUserList::GCUserList() : RoundUserList(*GCDataMng::Get())
{
    setStatusNode(new GCUserListStatusNode);
}
