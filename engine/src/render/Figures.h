/// What a figure's size on the screen spares it. A figure far off spends triangles on detail that no pixel shows,
/// and a small one that fades needs no pass of its own for its depth; a software rasteriser sets up each triangle on
/// the thread that draws.
#pragma once

#include "render/DrawList.h"

#include <span>

namespace engine {

/// The draws of one model, which are fitted together.
struct FigureDraws {
    size_t first = 0;
    size_t end = 0;
    /// Pixels: see `ModelData::standInBelow`.
    float standInBelow = 0;
};

/// Below this many pixels, a fading figure draws its faces nearest first, with their depth, in one pass. Where two
/// of its faces are in the wrong order for a pixel, as where parts meet, the one behind shows through by a few
/// pixels, too few to see at this size, so a figure of that size needs no pass of its own for its depth.
inline constexpr float kFadingInOnePassBelow = 300;

/// Puts each draw's stand-in in place of its mesh where its figure shows shorter than its `standInBelow` through
/// every camera that sees it, and marks the draws of a fading figure shorter than `kFadingInOnePassBelow`; heights
/// are those of the boxes round the meshes.
void fitFigures(std::vector<MeshDraw>& meshes, std::span<const FigureDraws> figures,
                std::span<const CameraView> cameras, const PixelBox& viewport);

} // namespace engine
