/// The glyphs drawn of late, packed into shared textures so that text batches.
#pragma once

#include "engine/Texture.h"
#include "text/Font.h"

namespace engine {

struct AtlasGlyph {
    /// Null for a glyph that shows nothing. Valid until the next `find`.
    Texture* page = nullptr;
    Rect uv;
    /// Pixels from the pen.
    Rect box;
};

class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    AtlasGlyph find(const GlyphShape& shape);
    void clear();

private:
    struct Hash {
        size_t operator()(const GlyphShape& shape) const;
    };

    AtlasGlyph pack(const GlyphBitmap& bitmap);
    void startPage();

    std::unordered_map<GlyphShape, AtlasGlyph, Hash> mGlyphs;
    std::vector<TexturePtr> mPages;
    /// The last page fills shelf by shelf, from its top-left corner.
    int mShelfX = 0;
    int mShelfY = 0;
    int mShelfHeight = 0;
};

} // namespace engine
