#include "server/hall/AddressTally.h"

namespace server {
namespace {

/// Addresses that have done nothing for a window are let go once there are this many, so that peers with many
/// addresses cannot make the tally grow without end.
constexpr size_t kAddressesBeforeSweep = 1024;

} // namespace

void AddressTally::note(const std::string& address)
{
    if (mTimes.size() >= kAddressesBeforeSweep)
        forgetQuietAddresses();
    auto& times = mTimes[address];
    forgetOld(times);
    if (times.size() == kMostCounted)
        times.pop_front();
    times.push_back(velk::Clock::steady());
}

int AddressTally::count(const std::string& address)
{
    const auto entry = mTimes.find(address);
    if (entry == mTimes.end())
        return 0;
    forgetOld(entry->second);
    return int(entry->second.size());
}

void AddressTally::forgetOld(std::deque<velk::Clock::Duration>& times) const
{
    const velk::Clock::Duration now = velk::Clock::steady();
    while (!times.empty() && now - times.front() >= mWindow)
        times.pop_front();
}

void AddressTally::forgetQuietAddresses()
{
    for (auto entry = mTimes.begin(); entry != mTimes.end();) {
        forgetOld(entry->second);
        entry = entry->second.empty() ? mTimes.erase(entry) : std::next(entry);
    }
}

} // namespace server
