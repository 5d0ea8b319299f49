#include "text/GlyphAtlas.h"

#include "texture/TextureData.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// When these are full the atlas starts afresh, and soon holds only what is still on screen.
constexpr size_t kMostPages = 6;
/// Clear pixels round each glyph, for the filter to fade into.
constexpr int kMargin = 1;

} // namespace

GlyphAtlas& GlyphAtlas::shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

size_t GlyphAtlas::Hash::operator()(const GlyphShape& shape) const
{
    size_t hash = shape.index;
    for (const int part : {shape.size, shape.outline, shape.shift, int(shape.bold), int(shape.face)})
        hash = hash * 65599 + size_t(part);
    return hash;
}

AtlasGlyph GlyphAtlas::find(const GlyphShape& shape)
{
    if (const auto found = mGlyphs.find(shape); found != mGlyphs.end())
        return found->second;

    const AtlasGlyph glyph = pack(Font::system().rasterise(shape));
    mGlyphs.emplace(shape, glyph);
    return glyph;
}

void GlyphAtlas::clear()
{
    mGlyphs.clear();
    mPages.clear();
}

AtlasGlyph GlyphAtlas::pack(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if ((bitmap.coverage.empty() && bitmap.colours.empty()) || width > kPageSide || height > kPageSide)
        return {};

    if (mShelfX + width > kPageSide) {
        mShelfX = 0;
        mShelfY += std::exchange(mShelfHeight, 0);
    }
    if (mPages.empty() || mShelfY + height > kPageSide)
        startPage();

    // Grey glyphs are white at their coverage, premultiplied, so that the label's colour tints them; colour glyphs
    // share the page, and so the batch.
    TextureData& page = mPages.back()->data();
    for (int y = 0; y < bitmap.height; ++y) {
        const auto to = page.pixels.begin() + (mShelfY + kMargin + y) * kPageSide + mShelfX + kMargin;
        if (!bitmap.colours.empty()) {
            const auto row = bitmap.colours.begin() + y * bitmap.width;
            std::copy(row, row + bitmap.width, to);
            continue;
        }
        const auto row = bitmap.coverage.begin() + y * bitmap.width;
        std::transform(row, row + bitmap.width, to, [](uint8_t coverage) {
            return Color{coverage, coverage, coverage, coverage};
        });
    }
    if (page.endStaleRow == 0)
        page.firstStaleRow = mShelfY;
    page.endStaleRow = std::max(page.endStaleRow, mShelfY + height);

    constexpr float kTexel = 1.0f / kPageSide;
    const Rect uv(float(mShelfX) * kTexel, float(mShelfY) * kTexel, float(width) * kTexel, float(height) * kTexel);
    mShelfX += width;
    mShelfHeight = std::max(mShelfHeight, height);
    return {mPages.back().get(), uv, {bitmap.left - kMargin, bitmap.top + kMargin - height, width, height}};
}

void GlyphAtlas::startPage()
{
    // The frame in hand keeps the pages that it has already drawn from.
    if (mPages.size() == kMostPages)
        clear();

    auto data = std::make_unique<TextureData>();
    data->pixels.assign(kPageSide * kPageSide, {0, 0, 0, 0});
    data->surveyed = true;
    mPages.push_back(std::make_shared<Texture>("glyphs", Size(kPageSide, kPageSide), std::move(data)));
    mShelfX = mShelfY = mShelfHeight = 0;
}

} // namespace engine
