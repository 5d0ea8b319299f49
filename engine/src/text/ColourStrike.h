/// The colour font's bitmaps, which draw the emoji that phones put in players' texts. It holds them at one size,
/// which is scaled to the size asked for.
#pragma once

#include "text/Face.h"

struct FT_FaceRec_;

namespace engine::emoji {

/// Whether the face has bitmaps, and is ready to draw with them.
bool selectStrike(FT_FaceRec_* face);
/// In ems.
float advance(FT_FaceRec_* face, uint32_t index);
/// `size` is the em in 64ths of a pixel, as for an outline face.
GlyphBitmap rasterise(FT_FaceRec_* face, uint32_t index, int size);

} // namespace engine::emoji
