#include "render/BatchMerging.h"

#include <utility>

namespace engine {
namespace {

/// How many earlier hosts a batch looks back over for one to join; a frame has some tens.
constexpr size_t kLookBack = 96;
constexpr size_t kNone = SIZE_MAX;

} // namespace

/// The earliest host that `batch` may join, if any, looking back from `lastHost`: none of those that draw between
/// them reaches its pixels. The earliest, not the nearest, so that the part that each cell of a panel draws last,
/// joined to the first part of the next cell, does not keep the next cell's other parts from joining those of the
/// first. Only hosts are looked at: a batch that joined one draws with it.
size_t BatchMerger::hostOf(const std::vector<Batch>& batches, size_t batch, size_t lastHost) const
{
    const Batch& moving = batches[batch];
    if (!moving.reach || moving.fence)
        return kNone;
    size_t found = kNone;
    size_t looked = 0;
    for (size_t i = lastHost; i != kNone && looked < kLookBack; i = mPreviousHost[i], ++looked) {
        const Batch& other = batches[i];
        if (isJoinable(other.state, moving.state) && other.quadCount + moving.quadCount <= kMostQuadsInBatch)
            found = i;
        if (!other.reach || other.reach->meets(*moving.reach) || other.fence)
            return found;
    }
    return found;
}

bool isJoinable(BatchState a, const BatchState& b)
{
    a.aligned = b.aligned;
    return a == b;
}

void join(Batch& batch, const BatchState& state, const std::optional<Reach>& reach)
{
    batch.state.aligned &= state.aligned;
    if (batch.reach && reach)
        batch.reach->add(*reach);
    else
        batch.reach.reset();
}

void BatchMerger::merge(DrawList& list)
{
    std::vector<Batch>& batches = list.flatBatches;
    mHost.assign(batches.size(), kNone);
    mFirstGuest.assign(batches.size(), kNone);
    mLastGuest.assign(batches.size(), kNone);
    mNextGuest.assign(batches.size(), kNone);
    mPreviousHost.assign(batches.size(), kNone);
    bool moved = false;
    size_t lastHost = kNone;
    for (size_t i = 0; i < batches.size(); ++i) {
        const size_t host = hostOf(batches, i, lastHost);
        if (host == kNone) {
            mHost[i] = i;
            mPreviousHost[i] = std::exchange(lastHost, i);
            continue;
        }
        mHost[i] = host;
        Batch& joined = batches[host];
        join(joined, batches[i].state, batches[i].reach);
        joined.tinted |= batches[i].tinted;
        joined.quadCount += batches[i].quadCount;
        (mLastGuest[host] == kNone ? mFirstGuest[host] : mNextGuest[mLastGuest[host]]) = i;
        mLastGuest[host] = i;
        moved = true;
    }
    if (!moved)
        return;

    constexpr size_t kCorners = 4;
    mVertices.clear();
    const auto copy = [&](const Batch& batch, size_t quads) {
        const auto first = list.vertices.begin() + std::ptrdiff_t(batch.firstVertex);
        mVertices.insert(mVertices.end(), first, first + std::ptrdiff_t(quads * kCorners));
    };
    for (Batch& batch : list.billboardBatches) {
        copy(batch, batch.quadCount);
        batch.firstVertex = mVertices.size() - batch.quadCount * kCorners;
    }
    mMerged.clear();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (mHost[i] != i)
            continue;
        Batch batch = batches[i];
        size_t ownQuads = batch.quadCount;
        for (size_t guest = mFirstGuest[i]; guest != kNone; guest = mNextGuest[guest])
            ownQuads -= batches[guest].quadCount;
        batch.firstVertex = mVertices.size();
        copy(batches[i], ownQuads);
        for (size_t guest = mFirstGuest[i]; guest != kNone; guest = mNextGuest[guest])
            copy(batches[guest], batches[guest].quadCount);
        mMerged.push_back(std::move(batch));
    }
    // The lists swap places, so that each keeps what it has grown to for the next frame.
    batches.swap(mMerged);
    mMerged.clear();
    list.vertices.swap(mVertices);
}

} // namespace engine
