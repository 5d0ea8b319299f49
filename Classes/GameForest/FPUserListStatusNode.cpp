/*
 * Ties the shared room status to the forest party's model, FPDataMng.
 */
#include "GameForest/FPUserListStatusNode.h"

#include "GameForest/FPDataMng.h"

FPUserListStatusNode::FPUserListStatusNode() : RoundUserListStatus(*FPDataMng::Get()) {}
