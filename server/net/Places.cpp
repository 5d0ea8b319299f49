/*
 * Counts the places that each address holds and finds the addresses that can spare one. The total
 * stays the sum of the counts, and an address without places has no entry.
 */
#include "server/net/Places.h"

#include <algorithm>

namespace server {

size_t Places::heldBy(const std::string& address) const
{
    const auto entry = mHeld.find(address);
    return entry == mHeld.end() ? 0 : entry->second;
}

std::set<std::string> Places::giversFor(const std::string& address) const
{
    std::set<std::string> givers;
    if (mHeld.empty())
        return givers;
    const size_t most = std::ranges::max_element(mHeld, {}, &decltype(mHeld)::value_type::second)->second;
    // With the most at 3, an address that holds 1 finds givers, but one that holds 2 does not.
    if (most < heldBy(address) + kLeadToGiveUp)
        return givers;
    for (const auto& [holder, held] : mHeld) {
        if (held == most)
            givers.insert(holder);
    }
    return givers;
}

void Places::take(const std::string& address)
{
    ++mHeld[address];
    ++mTaken;
}

void Places::release(const std::string& address)
{
    const auto entry = mHeld.find(address);
    if (entry == mHeld.end())
        return;
    --mTaken;
    if (--entry->second == 0)
        mHeld.erase(entry);
}

} // namespace server
