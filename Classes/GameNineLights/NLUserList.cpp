/*
 * Joins the shared player list to the nine-lights model and its status node.
 */
#include "GameNineLights/NLUserList.h"

#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLUserListStatusNode.h"

NLUserList::NLUserList() : RoundUserList(*NLDataMng::Get())
{
    setStatusNode(new NLUserListStatusNode);
}
