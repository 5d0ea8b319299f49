/*
 * Tracks unseen items and avatars, and emits `changed` only when a mark really changes, so
 * repeated calls cause no needless redraws.
 */
#include "Data/StateMng.h"

#include "Data/Lookup.h"
#include "Protocol/Records.h"

#include <utility>

void StateMng::onGetNewProp(uint32_t itemId)
{
    const bool isCounter = itemId == kItemScore || itemId == kItemExp || itemId == kItemVipExp;
    if (isCounter || checkIsNewProp(itemId))
        return;
    mNewItems.push_back(itemId);
    changed.emit();
}

void StateMng::resetNewProp()
{
    if (mNewItems.empty())
        return;
    mNewItems.clear();
    changed.emit();
}

void StateMng::setNewAvatar(bool unseen)
{
    // exchange stores the new value and hands back the old one, so the comparison sees both.
    if (std::exchange(mNewAvatar, unseen) != unseen)
        changed.emit();
}

bool StateMng::checkIsNewProp(uint32_t itemId) const
{
    return findFirst(mNewItems, itemId) != nullptr;
}
