#include "GameCars/GCUserListStatusNode.h"

#include "GameCars/GCDataMng.h"

// The base works on the car data manager, which must already exist.
GCUserListStatusNode::GCUserListStatusNode() : RoundUserListStatus(*GCDataMng::Get()) {}
