/*
 * Keeps the player's codes, prize details and unseen-prize marks, each looked up by the pair of
 * item and period. Replies are stored through the add methods, and the update methods touch a
 * stamp that the matching needUpdate method later checks. A purchase noted by onBuyItem also
 * steers the order of the history.
 */
#include "Data/SnatchData.h"

#include "Data/Lookup.h"

#include <iterator>
#include <limits>

namespace {

constexpr int kCodesFreshSeconds = 8;
constexpr size_t kMaxMarks = 6;

// Category 2 gives 4 and category 3 gives 8. A category outside the type's bits gives 0, which
// matches no mark and avoids an undefined shift.
unsigned categoryBit(int category)
{
    return category >= 0 && category < std::numeric_limits<unsigned>::digits ? 1u << category : 0;
}

} // namespace

CSnatchItem* SnatchData::getItemByPid(int pid)
{
    return findFirst(items, pid, &CSnatchItem::pid);
}

std::vector<CSnatchItem> SnatchData::getItemsInSale() const
{
    std::vector<CSnatchItem> onSale;
    std::ranges::copy_if(items, std::back_inserter(onSale), &CSnatchItem::onSale);
    return onSale;
}

std::string SnatchData::getItemName(int pid) const
{
    const CSnatchItem* item = findFirst(items, pid, &CSnatchItem::pid);
    return item ? item->name : "";
}

CSnatchCodes* SnatchData::getMySnatchCodes(int pid, int period)
{
    return findFirst(mCodes, SnatchLottery{pid, period}, &CSnatchCodes::lottery);
}

void SnatchData::addNewSnatchCodes(const CSnatchCodes& codes)
{
    replaceOrAppend(mCodes, codes, &CSnatchCodes::lottery);
}

// Codes stamped 100 are fresh up to 107 and stale at 108. The time is the one in the record, so
// whoever adds the codes has to fill it in.
bool SnatchData::isMySnatchCodeFresh(int pid, int period) const
{
    const CSnatchCodes* codes = findFirst(mCodes, SnatchLottery{pid, period}, &CSnatchCodes::lottery);
    return codes && velk::Clock::wallSeconds() < codes->time + kCodesFreshSeconds;
}

CSnatchWinDetail* SnatchData::getMyAwardDetail(int pid, int period)
{
    return findFirst(mAwardDetails, SnatchLottery{pid, period}, &CSnatchWinDetail::lottery);
}

void SnatchData::addNewAwardDetail(const CSnatchWinDetail& detail)
{
    replaceOrAppend(mAwardDetails, detail, &CSnatchWinDetail::lottery);
}

void SnatchData::onUpdateMySnatches()
{
    mHistoryStamp.touch();
    const auto bought = std::ranges::find(history, mBought, &CSnatchRoleHistory::lottery);
    // Moves the one line to the front and shifts those before it back by one: A B C with C bought
    // becomes C A B. The end must be ruled out first, as bought + 1 would pass it. The purchase
    // stays noted, so later updates do this again until resetBoughtItem.
    if (hasBoughtItem() && bought != history.end())
        std::rotate(history.begin(), bought, bought + 1);
}

void SnatchData::clearMySnatch()
{
    history.clear();
    historyCount = 0;
}

void SnatchData::clearMyAward()
{
    awards.clear();
    awardCount = 0;
}

void SnatchData::addNewAward(int pid, int period)
{
    // A seventh prize drops the six older marks, seen or not, which bounds the list.
    if (mMarks.size() >= kMaxMarks)
        mMarks.clear();
    mMarks.push_back({{pid, period}, categoryBit(kHistoryMark) | categoryBit(kAwardMark)});
}

bool SnatchData::hasNewAwardIn(int category) const
{
    return std::ranges::any_of(mMarks, [&](const AwardMark& mark) { return mark.categories & categoryBit(category); });
}

bool SnatchData::showNewAward(int pid, int period, int category)
{
    AwardMark* mark = findFirst(mMarks, SnatchLottery{pid, period}, &AwardMark::lottery);
    if (!mark || !(mark->categories & categoryBit(category)))
        return false;
    mark->categories &= ~categoryBit(category);
    return true;
}
