/// The game's places and the addresses that hold them. A full server stays fair between addresses: a newcomer gets in
/// where some address holds at least two more places than the newcomer's own, and that address gives one up.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace server {

class Places {
public:
    /// With only one more, the two addresses would trade places, and the one that gave up its place could take it
    /// back at once: a crowd would close its own connections and its neighbours' in turn. A player alone at an
    /// address is thus never closed for a newcomer.
    static constexpr size_t kLeadToGiveUp = 2;

    Places(size_t total, size_t perAddress) : mTotal(total), mPerAddress(perAddress) {}

    bool isFull() const { return mTaken >= mTotal; }
    /// Whether the address is below its own share, full server or not.
    bool mayTakeMore(const std::string& address) const { return heldBy(address) < mPerAddress; }
    size_t heldBy(const std::string& address) const;

    /// When every place is taken: the addresses of which one must give up a place for a newcomer from `address`. None
    /// when the newcomer is refused.
    std::set<std::string> giversFor(const std::string& address) const;

    void take(const std::string& address);
    void release(const std::string& address);

private:
    const size_t mTotal;
    const size_t mPerAddress;
    size_t mTaken = 0;
    std::map<std::string, size_t> mHeld;
};

} // namespace server
