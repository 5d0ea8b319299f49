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

    /// For a picture that is packed onto a shared page: the page, and the picture's place among those on it.
    TexturePtr atlas;
    size_t part = 0;

    /// For a page: each picture on it, surveyed with the page.
    struct Part {
        /// Pixels from the page's top-left corner.
        Rect box;
        bool opaque = false;
        /// In fractions of the picture.
        Rect ink{0, 0, 1, 1};
    };
    std::vector<Part> parts;
};

/// A packed picture, drawn from `atlas`, where it is the part of that number.
TexturePtr makePart(std::string name, TexturePtr atlas, size_t part);

/// The texture that GL draws a picture from: its page if it is packed, else itself.
inline Texture& drawnTexture(Texture& texture)
{
    return texture.data().atlas ? *texture.data().atlas : texture;
}

/// From fractions of a picture to fractions of the texture that it is drawn from.
struct UvPlace {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};

    Vec2 of(Vec2 uv) const { return {offset.x + uv.x * scale.x, offset.y + uv.y * scale.y}; }
    Rect of(Rect uv) const { return {of(uv.origin()), Size(uv.width * scale.x, uv.height * scale.y)}; }
};

UvPlace uvPlaceOf(Texture& texture);

/// Fills in the pixels unless they are there. A damaged picture turns out clear, and the result is false. A packed
/// picture gets no pixels of its own, only its survey, from its page.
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
/// How many pictures `load` has read from their files so far, where the cache held none.
unsigned picturesReadByLoad();
/// After the frame's removed nodes are freed: does what `removeUnusedAtFrameEnd` asked for.
void endFrame();
/// Drops the loads that wait, ends the worker thread and empties the cache.
void shutDown();

} // namespace textures
} // namespace engine
