/*
 * Keeps waiting frames by address and then by connection, and hands them out in turn on both
 * levels. If address A has three frames and B one, and A is first, they go A, B, A, A. Entries are
 * erased as soon as they are empty, so whatever is in the maps has a frame to give, and each
 * address's count matches the frames in its queues.
 */
#include "server/net/RequestTurns.h"

namespace server {
namespace {

/// The entry after `last`, going round to the first: each key has its turn once in a round.
template <class Map>
auto nextInTurn(Map& map, const typename Map::key_type& last)
{
    // Searching by order rather than for the key itself works even when `last` has been erased
    // since. The map must not be empty.
    const auto after = map.upper_bound(last);
    return after == map.end() ? map.begin() : after;
}

} // namespace

// Does not check for room: the caller asks `hasRoom` before it reads a frame.
void RequestTurns::add(ConnectionId connection, const std::string& address, std::span<const uint8_t> frame)
{
    Line& line = mLines[address];
    line.frames[connection].emplace_back(frame.begin(), frame.end());
    ++line.count;
}

bool RequestTurns::hasRoom(ConnectionId connection, const std::string& address) const
{
    const auto line = mLines.find(address);
    if (line == mLines.end())
        return true;
    const auto frames = line->second.frames.find(connection);
    const size_t own = frames == line->second.frames.end() ? 0 : frames->second.size();
    // Both bounds must hold: a connection with nothing waiting still has no room while its
    // neighbours fill the address's share.
    return own < mPerConnection && line->second.count < mPerAddress;
}

std::optional<RequestTurns::Request> RequestTurns::next()
{
    if (mLines.empty())
        return std::nullopt;
    const auto lineEntry = nextInTurn(mLines, mLastServed);
    auto& [address, line] = *lineEntry;
    const auto framesEntry = nextInTurn(line.frames, line.lastServed);
    auto& [connection, frames] = *framesEntry;

    // Fullness is judged before the count goes down: with a share of 4 and 4 waiting, this is true
    // although 3 remain.
    Request request{connection, address, std::move(frames.front()), line.count >= mPerAddress};
    frames.pop_front();
    --line.count;
    line.lastServed = connection;
    // Copied before the erasing below, since `address` refers to the key inside the entry.
    mLastServed = address;
    if (frames.empty())
        line.frames.erase(framesEntry);
    if (line.frames.empty())
        mLines.erase(lineEntry);
    return request;
}

std::vector<RequestTurns::Frame> RequestTurns::takeAll(ConnectionId connection, const std::string& address)
{
    std::vector<Frame> taken;
    const auto line = mLines.find(address);
    if (line == mLines.end())
        return taken;
    const auto frames = line->second.frames.find(connection);
    if (frames == line->second.frames.end())
        return taken;
    taken.assign(std::make_move_iterator(frames->second.begin()), std::make_move_iterator(frames->second.end()));
    // `taken` still has its full size here; the frames were moved out of the queue, which is
    // erased next.
    line->second.count -= taken.size();
    line->second.frames.erase(frames);
    if (line->second.frames.empty())
        mLines.erase(line);
    return taken;
}

} // namespace server
