/// What lies behind a `Texture`: the file's bytes, the pixels once they are needed, and the copy in GL.
#pragma once

#include "engine/Texture.h"
#include "render/GpuTexture.h"

namespace engine {

struct TextureData {
    /// Kept, so that the pixels can be dropped once GL has them. Empty for a texture made from pixels.
    std::string encoded;
    /// Premultiplied, the top row first.
    std::vector<Color> pixels;
    /// Rows whose pixels have changed since GL got them.
    int firstStaleRow = 0;
    int endStaleRow = 0;

    /// Whether `opaque` and `ink` are known.
    bool surveyed = false;
    bool opaque = false;
    /// The part outside which every pixel is clear, in fractions from the top-left corner.
    Rect ink{0, 0, 1, 1};

    GpuTexture gpu;
};

/// Fills in the pixels unless they are there. A damaged picture turns out clear, and the result is false.
bool decodePixels(Texture& texture);
/// The same for a texture that is already in use, where all that is left to do about damage is to report it.
void requirePixels(Texture& texture);

inline const TextureData& survey(Texture& texture)
{
    if (!texture.data().surveyed)
        requirePixels(texture);
    return texture.data();
}

namespace textures {

/// Off, a load checks only the file's structure, and pixels are decoded when they are first drawn.
void setDecodingAtOnce(bool atOnce);
/// Drops the loads that wait, ends the worker thread and empties the cache.
void shutDown();

} // namespace textures
} // namespace engine
