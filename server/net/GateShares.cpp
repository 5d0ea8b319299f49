#include "server/net/GateShares.h"

#include "server/net/Places.h"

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
    share.reading.push_back({socket, ++mAdmissions});
    ++mHeld;
    admission.admitted = true;
    return admission;
}

/// Places go fairly by address, as the game's do: the giver holds at least two more than the newcomer's address.
/// Of the addresses that hold the most, the one whose oldest request not being answered is the oldest gives up a
/// connection: the oldest that is still being read, which is likely the slowest, or else the oldest that waits.
bool GateShares::makeRoom(const Share& newcomer, Admission& admission)
{
    const auto giver = giverFor(newcomer);
    if (giver == mShares.end())
        return false;

    Share& share = giver->second;
    if (!share.reading.empty()) {
        admission.displaced = share.reading.front().socket;
        share.reading.pop_front();
    } else {
        closeUnanswered(share.waiting.front().request.socket);
        share.waiting.pop_front();
        if (share.waiting.empty())
            withdrawTurn(giver->first, share);
    }
    --mHeld;
    forgetIfEmpty(giver);
    return true;
}

/// Not by the order of their addresses' texts, which a crowd could choose so that a player's always came first.
GateShares::Shares::iterator GateShares::giverFor(const Share& newcomer)
{
    auto giver = mShares.end();
    std::optional<Age> giversOldest;
    for (auto entry = mShares.begin(); entry != mShares.end(); ++entry) {
        const Share& share = entry->second;
        const std::optional<Age> oldest = share.oldestUnanswered();
        if (!oldest)
            continue;
        const size_t most = giver == mShares.end() ? 0 : giver->second.sockets();
        if (share.sockets() > most || (share.sockets() == most && *oldest < *giversOldest)) {
            giver = entry;
            giversOldest = oldest;
        }
    }
    if (giver == mShares.end() || giver->second.sockets() < newcomer.sockets() + Places::kLeadToGiveUp)
        return mShares.end();
    return giver;
}

std::optional<GateShares::Age> GateShares::Share::oldestUnanswered() const
{
    // Those that wait are in the order in which they came whole.
    std::optional<Age> oldest;
    if (!reading.empty())
        oldest = reading.front().admitted;
    for (const Waiting& request : waiting)
        oldest = std::min(oldest.value_or(request.admitted), request.admitted);
    return oldest;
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
    const std::optional<Age> admitted =
        entry == mShares.end() ? std::nullopt : forgetReading(entry->second, request.socket);
    if (!admitted)
        return closeUnanswered(request.socket);
    if (mEnded) {
        closeUnanswered(request.socket);
        --mHeld;
        return forgetIfEmpty(entry);
    }
    Share& share = entry->second;
    share.waiting.push_back({std::move(request), *admitted});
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
    Request request = std::move(share.waiting.front().request);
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
        for (const Waiting& waiting : share.waiting)
            closeUnanswered(waiting.request.socket);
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

std::optional<GateShares::Age> GateShares::forgetReading(Share& share, int socket)
{
    const auto found = std::ranges::find(share.reading, socket, &Reading::socket);
    if (found == share.reading.end())
        return std::nullopt;
    const Age admitted = found->admitted;
    share.reading.erase(found);
    return admitted;
}

void GateShares::forgetIfEmpty(Shares::iterator entry)
{
    if (entry->second.sockets() == 0)
        mShares.erase(entry);
}

} // namespace server
