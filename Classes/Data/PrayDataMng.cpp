/*
 * Keeps one visitor list for each owner, found by a linear search.
 */
#include "Data/PrayDataMng.h"

#include "Data/Lookup.h"

std::shared_ptr<PrayVisitorList> PrayDataMng::getList(uint32_t ownerUid)
{
    if (const auto* list = findFirst(mLists, ownerUid, &PrayVisitorList::ownerUid))
        return *list;
    mLists.push_back(std::make_shared<PrayVisitorList>());
    mLists.back()->ownerUid = ownerUid;
    return mLists.back();
}

PrayVisitor* PrayDataMng::getVisitor(uint32_t ownerUid, int index)
{
    // Asking for a visitor of an unknown owner also creates that owner's empty list.
    auto& visitors = getList(ownerUid)->visitors;
    return hasIndex(visitors, index) ? &visitors[index] : nullptr;
}
