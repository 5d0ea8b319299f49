/*
 * Keeps a list and a fetch stamp for each rank type.
 */
#include "Data/RankMng.h"

namespace {

constexpr int kRefreshSeconds = 60;

} // namespace

bool RankMng::shouldUpdate(int type)
{
    // A type not seen before gets an entry here, stamped as never fetched.
    return mLists[type].updated.isOlderThan(kRefreshSeconds);
}

CRankList* RankMng::getRankList(int type, bool reset)
{
    CRankList& list = mLists[type];
    if (reset) {
        list.items.clear();
        list.updated.touch();
    }
    return &list;
}
