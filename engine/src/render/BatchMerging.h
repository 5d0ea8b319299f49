/// Fewer draw calls for the same pixels: quads that share a texture and a way of drawing join one call, also when
/// other quads lie between them in the drawing order, as long as none of those touches the same pixels.
#pragma once

#include "render/DrawList.h"

namespace engine {

/// Whether quads of the two states can share a draw call, once it filters them all: a quad whose texels fall on
/// pixels looks the same filtered.
bool isJoinable(BatchState a, const BatchState& b);
/// Takes into the batch's state and reach those of a quad or a batch that joins it.
void join(Batch& batch, const BatchState& state, const std::optional<Rect>& reach);

/// Moves each flat batch into the latest earlier one that it can join, past batches whose reach it misses, so that a
/// panel of many cells (a plate, a badge and digits each) draws each kind once. Billboards stay as they are.
void mergeBatches(DrawList& list);

} // namespace engine
