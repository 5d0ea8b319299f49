#include "GameCars/GCUserList.h"

#include "GameCars/GCDataMng.h"
#include "GameCars/GCUserListStatusNode.h"

// Sets the base up on the car data, then installs the status node.
GCUserList::GCUserList() : RoundUserList(*GCDataMng::Get())
{
    setStatusNode(new GCUserListStatusNode);
}
