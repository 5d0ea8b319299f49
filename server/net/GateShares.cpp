#include "server/net/GateShares.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace server {
namespace {

void closeUnanswered(int socket)
{
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

} // namespace

GateShares::GateShares(size_t sockets, size_t workersPerAddress, size_t socketsPerAddress)
    : mSockets(sockets), mWorkersPerAddress(workersPerAddress), mSocketsPerAddress(socketsPerAddress)
{}

GateShares::~GateShares()
{
    end();
}

GateShares::Admission GateShares::admit(const std::string& address, int socket)
{
    const std::lock_guard lock(mMutex);
    Admission admission;
    const auto entry = mShares.try_emplace(address).first;
    Share& share = entry->second;
    if (mEnded || share.sockets() >= mSocketsPerAddress || (mHeld >= mSockets && !makeRoom(share, admission))) {
        forgetIfEmpty(entry);
        return admission;
    }
    share.reading.push_back(socket);
    ++mHeld;
    admission.admitted = true;
    return admission;
}

/// Places go fairly by address: the one that holds the most gives up a connection whose request is not being
/// answered, the oldest that is still being read, which is likely the slowest, or else the oldest that waits. A
/// newcomer whose address holds as many as any gets no place.
bool GateShares::makeRoom(const Share& newcomer, Admission& admission)
{
    auto most = mShares.end();
    for (auto entry = mShares.begin(); entry != mShares.end(); ++entry) {
        const Share& share = entry->second;
        const bool canGiveUp = !share.reading.empty() || !share.waiting.empty();
        if (canGiveUp && (most == mShares.end() || share.sockets() > most->second.sockets()))
            most = entry;
    }
    if (most == mShares.end() || most->second.sockets() <= newcomer.sockets())
        return false;

    Share& share = most->second;
    if (!share.reading.empty()) {
        admission.displaced = share.reading.front();
        share.reading.pop_front();
    } else {
        closeUnanswered(share.waiting.front().socket);
        share.waiting.pop_front();
        if (share.waiting.empty())
            withdrawTurn(most->first, share);
    }
    --mHeld;
    forgetIfEmpty(most);
    return true;
}

void GateShares::drop(const std::string& address, int socket)
{
    const std::lock_guard lock(mMutex);
    const auto entry = mShares.find(address);
    if (entry == mShares.end())
        return;
    if (forgetReading(entry->second, socket))
        --mHeld;
    forgetIfEmpty(entry);
}

void GateShares::ready(Request request)
{
    const std::lock_guard lock(mMutex);
    const auto entry = mShares.find(request.address);
    // A socket that it does not know is nobody's to answer.
    if (entry == mShares.end() || !forgetReading(entry->second, request.socket))
        return closeUnanswered(request.socket);
    if (mEnded) {
        closeUnanswered(request.socket);
        --mHeld;
        return forgetIfEmpty(entry);
    }
    Share& share = entry->second;
    share.waiting.push_back(std::move(request));
    offerTurn(entry->first, share);
}

std::optional<GateShares::Request> GateShares::take()
{
    std::unique_lock lock(mMutex);
    mTurnArrived.wait(lock, [this] { return mEnded || !mTurns.empty(); });
    if (mEnded)
        return std::nullopt;

    const std::string address = std::move(mTurns.front());
    mTurns.pop_front();
    Share& share = mShares.at(address);
    share.hasTurn = false;
    Request request = std::move(share.waiting.front());
    share.waiting.pop_front();
    ++share.answering;
    // Behind every other address that waits, if it has more.
    offerTurn(address, share);
    return request;
}

void GateShares::done(const std::string& address)
{
    const std::lock_guard lock(mMutex);
    const auto entry = mShares.find(address);
    if (entry == mShares.end() || entry->second.answering == 0)
        return;
    --entry->second.answering;
    --mHeld;
    offerTurn(address, entry->second);
    forgetIfEmpty(entry);
}

void GateShares::end()
{
    const std::lock_guard lock(mMutex);
    mEnded = true;
    for (auto& [address, share] : mShares) {
        for (const Request& request : share.waiting)
            closeUnanswered(request.socket);
        mHeld -= share.waiting.size();
        share.waiting.clear();
        share.hasTurn = false;
    }
    mTurns.clear();
    mTurnArrived.notify_all();
}

void GateShares::offerTurn(const std::string& address, Share& share)
{
    if (mEnded || share.hasTurn || share.waiting.empty() || share.answering >= mWorkersPerAddress)
        return;
    share.hasTurn = true;
    mTurns.push_back(address);
    mTurnArrived.notify_one();
}

void GateShares::withdrawTurn(const std::string& address, Share& share)
{
    if (!std::exchange(share.hasTurn, false))
        return;
    mTurns.erase(std::ranges::find(mTurns, address));
}

bool GateShares::forgetReading(Share& share, int socket)
{
    const auto found = std::ranges::find(share.reading, socket);
    if (found == share.reading.end())
        return false;
    share.reading.erase(found);
    return true;
}

void GateShares::forgetIfEmpty(Shares::iterator entry)
{
    if (entry->second.sockets() == 0)
        mShares.erase(entry);
}

} // namespace server
