#include "render/BatchMerging.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

bool isInClip(const std::vector<Batch>& batches, size_t i, StencilUse use, uint8_t level)
{
    return i < batches.size() && batches[i].state.stencilUse == use && batches[i].state.stencilLevel == level &&
           batches[i].bounds;
}

/// Whether the host draws the guest as the guest needs. A host that takes either filtering may itself join a batch of
/// either kind before it draws its guests, so it draws only guests that take either too.
bool drawsAsNeeded(const BatchState& host, const BatchState& guest)
{
    return isJoinable(host, guest) && (host.filtering != Filtering::Either || guest.filtering == Filtering::Either);
}

/// All that the batches' quads cover. A reach from the quads' own pixels counts only what a quad shows through its
/// stencil, but drawn in a row, a clip's content is tested against every stencil of the row.
Reach coverOf(const std::vector<Batch>& batches, size_t from, size_t to)
{
    Reach cover(*batches[from].bounds);
    for (size_t i = from + 1; i < to; ++i)
        cover.add(*batches[i].bounds);
    return cover;
}

} // namespace

/// The renderer ends a clip by clearing each batch of its stencil in turn, so that a clip whose content holds no
/// other clip is a run of raising batches at level 0, one of content at level 1 and one of as many clearing batches.
std::optional<BatchMerger::ClipRun> BatchMerger::clipAt(const std::vector<Batch>& batches, size_t first)
{
    if (!batches[first].fence || !isInClip(batches, first, StencilUse::Raise, 0))
        return std::nullopt;
    ClipRun run{first, first + 1};
    while (isInClip(batches, run.content, StencilUse::Raise, 0) && !batches[run.content].fence)
        ++run.content;
    run.clear = run.content;
    while (isInClip(batches, run.clear, StencilUse::Test, 1) && !batches[run.clear].fence)
        ++run.clear;
    run.end = run.clear;
    while (isInClip(batches, run.end, StencilUse::Clear, 1) && (run.end == run.clear || !batches[run.end].fence))
        ++run.end;
    if (run.clear == run.content || run.end - run.clear != run.content - run.raise)
        return std::nullopt;
    return run;
}

void BatchMerger::planClips(const DrawList& list)
{
    mDelayed.clear();
    mRow.clear();
    const std::vector<Batch>& batches = list.flatBatches;
    size_t rowQuads = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        const std::optional<ClipRun> run = clipAt(batches, i);
        if (!run)
            continue;
        const RowClip clip{*run, reachOf(list, run->raise, run->content), coverOf(batches, run->content, run->clear)};
        size_t quads = 0;
        for (size_t j = run->raise; j < run->end; ++j)
            quads += batches[j].quadCount;
        if (rowQuads + quads > kMostQuadsInBatch ||
            !std::ranges::all_of(mRow, [&](const RowClip& earlier) { return canDelay(list, earlier, clip); })) {
            delayRow(list);
            rowQuads = 0;
        }
        mRow.push_back(clip);
        rowQuads += quads;
        i = run->end - 1;
    }
    delayRow(list);
    std::ranges::sort(mDelayed);
}

/// Raised together, neither stencil may lie on the other, nor let the other's content show in it. Drawn with the new
/// last, each clip of the row also comes after what lies between the row's last clip and it: only that is new to check.
bool BatchMerger::canDelay(const DrawList& list, const RowClip& clip, const RowClip& last)
{
    return !clip.stencil.meets(last.stencil) && !clip.content.meets(last.stencil) &&
           !last.content.meets(clip.stencil) && pair(list.flatBatches, clip.run, last.run, false) &&
           isPassable(list, clip, mRow.back().run.end, last.run.raise);
}

/// Such batches take no part in a stencil, and touch no pixel that the clip's content shows in.
bool BatchMerger::isPassable(const DrawList& list, const RowClip& clip, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        const Batch& batch = list.flatBatches[i];
        if (!ignoresStencil(batch) || !batch.bounds)
            return false;
        if (const Reach& reach = reachOf(list, i); reach.meets(clip.stencil) && reach.meets(clip.content))
            return false;
    }
    return true;
}

/// Each batch of the clip finds one of the last clip's that can take it, for its raising, its content and its
/// clearing alike; in the order of its batches, so that those of its content that overlap keep their order.
bool BatchMerger::pair(const std::vector<Batch>& batches, const ClipRun& clip, const ClipRun& last, bool record)
{
    const size_t parts[][4] = {{clip.raise, clip.content, last.raise, last.content},
                               {clip.content, clip.clear, last.content, last.clear},
                               {clip.clear, clip.end, last.clear, last.end}};
    for (const auto& [from, to, hostFrom, hostTo] : parts) {
        size_t host = hostFrom;
        for (size_t guest = from; guest < to; ++guest) {
            while (host < hostTo && !drawsAsNeeded(batches[host].state, batches[guest].state))
                ++host;
            if (host == hostTo)
                return false;
            if (record) {
                mDelayed.emplace_back(host, guest);
                mHost[guest] = kWaiting;
            }
        }
    }
    return true;
}

void BatchMerger::delayRow(const DrawList& list)
{
    for (const RowClip& clip : std::span(mRow).first(mRow.empty() ? 0 : mRow.size() - 1))
        pair(list.flatBatches, clip.run, mRow.back().run, true);
    mRow.clear();
}

} // namespace engine
