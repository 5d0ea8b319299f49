/// Fewer draw calls for the same pixels: quads that share a texture and a way of drawing join one call, also when
/// other quads lie between them in the drawing order, as long as none of those touches the same pixels.
#pragma once

#include "render/DrawList.h"
#include "render/Reach.h"

namespace engine {

/// Whether quads of the two states can share a draw call. A large picture whose texels fall on pixels is drawn
/// unfiltered, so it does not join the filtered quads of its page.
bool isJoinable(BatchState a, const BatchState& b);
/// Takes into the batch's state and bounds those of a quad or a batch that joins it.
void join(Batch& batch, const BatchState& state, const std::optional<Rect>& bounds);

/// Moves each flat batch into the earliest one before it that it can join, past batches whose reach it misses, so that
/// a panel of many cells (a plate, a badge and digits each) draws each kind once. Billboards stay as they are.
///
/// It keeps its working lists from frame to frame, so that a frame like the last allocates nothing.
class BatchMerger {
public:
    void merge(DrawList& list);

private:
    size_t hostOf(const DrawList& list, size_t batch, size_t lastHost);
    /// Worked out the first time it is asked for: from the batch's own quads, then from each batch that joined it.
    const Reach& reachOf(const DrawList& list, size_t batch);

    /// Each batch is drawn by its host, after the host's own quads and those of the batches that joined it before.
    std::vector<size_t> mHost;
    /// The quads that each batch brought, before any joined it.
    std::vector<size_t> mOwnQuads;
    /// The batches that joined a host, in order: the first and the last of each host's, and the one after each.
    std::vector<size_t> mFirstGuest;
    std::vector<size_t> mLastGuest;
    std::vector<size_t> mNextGuest;
    /// The host before each host.
    std::vector<size_t> mPreviousHost;
    std::vector<std::optional<Reach>> mReach;
    std::vector<DrawVertex> mVertices;
    std::vector<Batch> mMerged;
};

} // namespace engine
