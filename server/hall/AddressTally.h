/// Counts what each address has done lately, such as the accounts that it has made or the wrong passwords it has given.
#pragma once

#include "velk/Clock.h"

#include <deque>
#include <map>
#include <string>

namespace server {

class AddressTally {
public:
    /// What is older than `window` no longer counts.
    explicit AddressTally(velk::Clock::Duration window) : mWindow(window) {}

    void note(const std::string& address);
    /// Within the window, and no more than `kMostCounted`: beyond that, an address is not told apart.
    int count(const std::string& address);

    static constexpr size_t kMostCounted = 256;

private:
    void forgetOld(std::deque<velk::Clock::Duration>& times) const;
    void forgetQuietAddresses();

    const velk::Clock::Duration mWindow;
    std::map<std::string, std::deque<velk::Clock::Duration>> mTimes;
};

} // namespace server
