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
/// Neither tests a stencil nor marks one.
bool ignoresStencil(const Batch& batch);

/// Moves each flat batch into the earliest one before it that it can join, past batches whose reach it misses, so that
/// a panel of many cells (a plate, a badge and digits each) draws each kind once. Billboards stay as they are.
/// Clips that lie apart share their calls: each is drawn with the last of a row of them, as late as the pictures
/// drawn between them allow, its stencil raised with that one's and its content drawn with that one's.
///
/// It keeps its working lists from frame to frame, so that a frame like the last allocates nothing.
class BatchMerger {
public:
    void merge(DrawList& list);

private:
    /// The batches of an outermost clip that bounds only pictures: from `raise`, those that raise its stencil; from
    /// `content`, those that it bounds; from `clear` to `end`, those that clear its stencil again.
    struct ClipRun {
        size_t raise = 0;
        size_t content = 0;
        size_t clear = 0;
        size_t end = 0;
    };

    /// The host of a batch that a later one is to take.
    static constexpr size_t kWaiting = SIZE_MAX - 1;

    void reset(const DrawList& list);
    size_t hostOf(const DrawList& list, size_t batch, size_t lastHost);
    /// Moves the batch into the host, which draws it after what it holds.
    void take(DrawList& list, size_t host, size_t guest);
    /// Worked out the first time it is asked for: from the batch's own quads, then from each batch that joined it.
    const Reach& reachOf(const DrawList& list, size_t batch);
    Reach reachOf(const DrawList& list, size_t from, size_t to);
    void copyJoined(DrawList& list);

    // Clips, in BatchMergingClips.cpp

    /// A clip of a row, with the pixels that its stencil and its content may touch.
    struct RowClip {
        ClipRun run;
        Reach stencil;
        Reach content;
    };

    static std::optional<ClipRun> clipAt(const std::vector<Batch>& batches, size_t first);
    /// Picks which clips are drawn with a later one, before any batch moves.
    void planClips(const DrawList& list);
    bool canDelay(const DrawList& list, const RowClip& clip, const RowClip& last);
    /// Whether the batches from `from` to `to` show none of the clip's pixels, and so may be drawn before it.
    bool isPassable(const DrawList& list, const RowClip& clip, size_t from, size_t to);
    /// Finds each batch of the clip a batch of the last that can draw it; with `record`, has them draw it.
    bool pair(const std::vector<Batch>& batches, const ClipRun& clip, const ClipRun& last, bool record);
    void delayRow(const DrawList& list);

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
    /// Clips that may yet be drawn with the next one.
    std::vector<RowClip> mRow;
    /// Batches of earlier clips, each with the batch of a later clip that draws it: by that batch, then in order.
    std::vector<std::pair<size_t, size_t>> mDelayed;
    std::vector<DrawVertex> mVertices;
    std::vector<Batch> mMerged;
};

} // namespace engine
