/*
 * Binds the shared room status display to the gold shark's own data.
 */
#include "GameShark/GSUserListStatusNode.h"

#include "GameShark/SharkDataMng.h"

GSUserListStatusNode::GSUserListStatusNode() : RoundUserListStatus(*SharkDataMng::Get()) {}
