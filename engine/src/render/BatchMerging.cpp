#include "render/BatchMerging.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace {

/// How many earlier hosts a batch looks back over for one to join; a frame has some tens.
constexpr size_t kLookBack = 96;
constexpr size_t kNone = SIZE_MAX;
constexpr size_t kCorners = 4;

bool canTake(const Batch& host, const Batch& guest)
{
    return isJoinable(host.state, guest.state) && host.quadCount + guest.quadCount <= kMostQuadsInBatch;
}

bool endsLookBack(const Batch& other)
{
    return !other.bounds || other.fence;
}

/// Draws no colour: it only raises or lowers a stencil.
bool onlyMarks(const Batch& batch)
{
    return batch.state.stencilUse != StencilUse::Test;
}

} // namespace

bool ignoresStencil(const Batch& batch)
{
    return batch.state.stencilLevel == 0 && batch.state.stencilUse == StencilUse::Test;
}

/// The earliest host that `batch` may join, if any, looking back from `lastHost`: none of those that draw between
/// them reaches its pixels. The earliest, not the nearest, so that the part that each cell of a panel draws last,
/// joined to the first part of the next cell, does not keep the next cell's other parts from joining those of the
/// first. Only hosts are looked at: a batch that joined one draws with it.
size_t BatchMerger::hostOf(const DrawList& list, size_t batch, size_t lastHost)
{
    const std::vector<Batch>& batches = list.flatBatches;
    const Batch& moving = batches[batch];
    if (!moving.bounds || moving.fence)
        return kNone;

    // What marks a stencil, as a clip raises and clears it, makes no difference to a batch that ignores the stencil.
    const bool passesStencils = ignoresStencil(moving);
    const auto passes = [&](size_t i) { return passesStencils && onlyMarks(batches[i]); };
    // Reaches cost a walk over quads, and most batches have no host in sight that could take them at all.
    size_t farthest = kNone;
    size_t looked = 0;
    for (size_t i = lastHost; i != kNone && looked < kLookBack; i = mPreviousHost[i], ++looked) {
        if (canTake(batches[i], moving))
            farthest = i;
        if (!passes(i) && endsLookBack(batches[i]))
            break;
    }
    size_t found = kNone;
    for (size_t i = lastHost; found != farthest; i = mPreviousHost[i]) {
        if (canTake(batches[i], moving))
            found = i;
        if (found != farthest && !passes(i) &&
            (endsLookBack(batches[i]) || reachOf(list, i).meets(reachOf(list, batch))))
            return found;
    }
    return found;
}

const Reach& BatchMerger::reachOf(const DrawList& list, size_t batch)
{
    std::optional<Reach>& reach = mReach[batch];
    if (reach)
        return *reach;
    const auto pixels =
        std::span(list.quadPixels).subspan(list.flatBatches[batch].firstVertex / kCorners, mOwnQuads[batch]);
    reach.emplace(pixels.front());
    for (const Rect& box : pixels.subspan(1))
        reach->add(box);
    for (size_t guest = mFirstGuest[batch]; guest != kNone; guest = mNextGuest[guest])
        reach->add(reachOf(list, guest));
    return *reach;
}

Reach BatchMerger::reachOf(const DrawList& list, size_t from, size_t to)
{
    Reach reach = reachOf(list, from);
    for (size_t i = from + 1; i < to; ++i)
        reach.add(reachOf(list, i));
    return reach;
}

bool isJoinable(BatchState a, const BatchState& b)
{
    const bool eitherFilter = a.filtering == Filtering::Either || b.filtering == Filtering::Either;
    if (eitherFilter)
        a.filtering = b.filtering;
    return a == b;
}

void join(Batch& batch, const BatchState& state, const std::optional<Rect>& bounds)
{
    if (batch.state.filtering == Filtering::Either)
        batch.state.filtering = state.filtering;
    if (batch.bounds && bounds)
        batch.bounds = unionOf(*batch.bounds, *bounds);
    else
        batch.bounds.reset();
}

void BatchMerger::reset(const DrawList& list)
{
    const std::vector<Batch>& batches = list.flatBatches;
    mHost.assign(batches.size(), kNone);
    mOwnQuads.resize(batches.size());
    std::ranges::transform(batches, mOwnQuads.begin(), &Batch::quadCount);
    mFirstGuest.assign(batches.size(), kNone);
    mLastGuest.assign(batches.size(), kNone);
    mNextGuest.assign(batches.size(), kNone);
    mPreviousHost.assign(batches.size(), kNone);
    mReach.assign(batches.size(), std::nullopt);
}

void BatchMerger::take(DrawList& list, size_t host, size_t guest)
{
    mHost[guest] = host;
    Batch& joined = list.flatBatches[host];
    const Batch& moving = list.flatBatches[guest];
    join(joined, moving.state, moving.bounds);
    joined.tinted |= moving.tinted;
    joined.quadCount += moving.quadCount;
    (mLastGuest[host] == kNone ? mFirstGuest[host] : mNextGuest[mLastGuest[host]]) = guest;
    mLastGuest[host] = guest;
    // A reach not yet worked out takes in its guests when it is.
    if (mReach[host])
        mReach[host]->add(reachOf(list, guest));
}

void BatchMerger::merge(DrawList& list)
{
    reset(list);
    planClips(list);
    const std::vector<Batch>& batches = list.flatBatches;
    bool moved = !mDelayed.empty();
    size_t lastHost = kNone;
    auto delayed = mDelayed.begin();
    for (size_t i = 0; i < batches.size(); ++i) {
        // A delayed clip's batch is taken by the later batch that draws it, once that has found its own host.
        if (mHost[i] == kWaiting)
            continue;
        const size_t host = hostOf(list, i, lastHost);
        if (host == kNone) {
            mHost[i] = i;
            mPreviousHost[i] = std::exchange(lastHost, i);
        } else {
            take(list, host, i);
            moved = true;
        }
        for (; delayed != mDelayed.end() && delayed->first == i; ++delayed)
            take(list, mHost[i], delayed->second);
    }
    if (moved)
        copyJoined(list);
}

void BatchMerger::copyJoined(DrawList& list)
{
    std::vector<Batch>& batches = list.flatBatches;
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
        batch.firstVertex = mVertices.size();
        copy(batches[i], mOwnQuads[i]);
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
