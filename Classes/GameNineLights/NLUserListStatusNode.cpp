/*
 * Binds the shared list status to the nine-lights data model.
 */
#include "GameNineLights/NLUserListStatusNode.h"

#include "GameNineLights/NLDataMng.h"

NLUserListStatusNode::NLUserListStatusNode() : RoundUserListStatus(*NLDataMng::Get()) {}
