#include "server/net/GateShares.h"

#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

void closeUnanswered(int socket)
{
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

} // namespace

GateShares::GateShares(size_t workersPerAddress, size_t waitingPerAddress)
    : mWorkersPerAddress(workersPerAddress), mWaitingPerAddress(waitingPerAddress)
{}

GateShares::~GateShares()
{
    end();
}

GateShares::Turn GateShares::take(const std::string& address, int socket)
{
    const std::lock_guard lock(mMutex);
    Share& share = mShares[address];
    if (!mEnded && share.workers < mWorkersPerAddress) {
        ++share.workers;
        return Turn::Now;
    }
    if (!mEnded && share.waiting.size() < mWaitingPerAddress) {
        share.waiting.push_back(socket);
        return Turn::Later;
    }
    if (share.workers == 0 && share.waiting.empty())
        mShares.erase(address);
    closeUnanswered(socket);
    return Turn::Never;
}

std::optional<int> GateShares::next(const std::string& address)
{
    const std::lock_guard lock(mMutex);
    const auto entry = mShares.find(address);
    if (entry == mShares.end())
        return std::nullopt;
    Share& share = entry->second;
    if (share.waiting.empty()) {
        if (--share.workers == 0)
            mShares.erase(entry);
        return std::nullopt;
    }
    const int socket = share.waiting.front();
    share.waiting.pop_front();
    return socket;
}

void GateShares::end()
{
    const std::lock_guard lock(mMutex);
    mEnded = true;
    for (auto& [address, share] : mShares) {
        for (const int socket : share.waiting)
            closeUnanswered(socket);
        share.waiting.clear();
    }
}

} // namespace server
