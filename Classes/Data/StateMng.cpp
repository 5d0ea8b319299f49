#include "Data/StateMng.h"

#include "Data/Lookup.h"
#include "Protocol/Records.h"

void StateMng::onGetNewProp(uint32_t itemId)
{
    const bool isCounter = itemId == kItemScore || itemId == kItemExp || itemId == kItemVipExp;
    if (!isCounter && !checkIsNewProp(itemId))
        mNewItems.push_back(itemId);
}

bool StateMng::checkIsNewProp(uint32_t itemId) const
{
    return findFirst(mNewItems, itemId) != nullptr;
}
