/*
 * Makes textures from encoded files, from raw pixels or as parts of a shared page, and prepares
 * their pixels for the renderer. An encoded file is only measured at first; its pixels are decoded
 * when they are asked for, then premultiplied and surveyed for opacity and for the area that
 * shows. A part has no pixels of its own: it keeps its page alive, has it decoded where needed and
 * copies the survey made for its box.
 */
#include "engine/Texture.h"

#include "engine/Diagnostics.h"
#include "render/Renderer.h"
#include "texture/ImageFile.h"
#include "texture/TextureData.h"

#include <algorithm>

namespace engine {
namespace {

/// Whole pixels from the top-left corner.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Survey {
    bool opaque = true;
    /// In fractions of the box.
    Rect ink;
};

/// Over premultiplied pixels: whether a box of them is opaque, and where in it anything shows.
Survey surveyOf(const std::vector<Color>& pixels, int width, PixelArea box)
{
    // The bounds start inside out, so that the first pixel that shows sets all four. If none does,
    // right stays below left.
    int left = box.width, right = -1, top = box.height, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < box.height; ++y) {
        const Color* pixel = pixels.data() + size_t(box.y + y) * size_t(width) + size_t(box.x);
        for (int x = 0; x < box.width; ++x, ++pixel) {
            opaque &= pixel->a == 255;
            if (pixel->a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest one is the lowest.
                bottom = y;
            }
        }
    }
    if (right < left)
        return {false, {}};

    // One clear pixel all round keeps the filtered edge.
    const float w = float(box.width);
    const float h = float(box.height);
    const Vec2 from(float(std::max(left - 1, 0)) / w, float(std::max(top - 1, 0)) / h);
    // The end is exclusive, hence 2 and not 1. In a box 10 wide with ink in columns 3 to 5, the
    // area runs from 0.2 to 0.7.
    const Vec2 to(float(std::min(right + 2, box.width)) / w, float(std::min(bottom + 2, box.height)) / h);
    return {opaque, {from.x, from.y, to.x - from.x, to.y - from.y}};
}

/// Premultiplies the pixels, and notes what lets the renderer fill fewer or cheaper ones, also of each part.
void adopt(Texture& texture, std::vector<Color> pixels)
{
    for (Color& pixel : pixels)
        if (pixel.a != 255)
            pixel = premultiplied(pixel);

    const Size size = texture.size();
    const int width = int(size.width);
    TextureData& data = texture.data();
    const Survey whole = surveyOf(pixels, width, {0, 0, width, int(size.height)});
    data.opaque = whole.opaque;
    data.ink = whole.ink;
    for (TextureData::Part& part : data.parts) {
        // The cache takes only parts that lie on the page.
        const PixelArea box{int(part.box.x), int(part.box.y), int(part.box.width), int(part.box.height)};
        const Survey survey = surveyOf(pixels, width, box);
        part.opaque = survey.opaque;
        part.ink = survey.ink;
    }
    data.pixels = std::move(pixels);
    data.surveyed = true;
}

} // namespace

Texture::Texture(std::string name, Size size, std::unique_ptr<TextureData> data)
    : mName(std::move(name)), mSize(size), mData(std::move(data))
{}

Texture::~Texture() = default;

// Null if the bytes cannot be measured. Damage inside the compressed data does not show yet;
// decodePixels finds it.
TexturePtr Texture::decode(std::string name, std::string bytes)
{
    const auto size = image::measure(bytes);
    if (!size)
        return nullptr;

    auto data = std::make_unique<TextureData>();
    data->encoded = std::move(bytes);
    return std::make_shared<Texture>(std::move(name), *size, std::move(data));
}

TexturePtr Texture::fromPixels(std::string name, int width, std::vector<Color> pixels)
{
    // The width is checked first, since the remainder by 0 is undefined.
    if (width <= 0 || pixels.empty() || pixels.size() % size_t(width) != 0)
        throw std::invalid_argument("the pixels of " + name + " are not whole rows");

    const Size size(width, pixels.size() / size_t(width));
    auto texture = std::make_shared<Texture>(std::move(name), size, std::make_unique<TextureData>());
    adopt(*texture, std::move(pixels));
    return texture;
}

TexturePtr makePart(std::string name, TexturePtr atlas, size_t part)
{
    // Read before the atlas is moved away below. An index that the page does not have throws
    // std::out_of_range.
    const Size size = atlas->data().parts.at(part).box.size();
    auto data = std::make_unique<TextureData>();
    data->atlas = std::move(atlas);
    data->part = part;
    return std::make_shared<Texture>(std::move(name), size, std::move(data));
}

// Where the texture lies on its page, as an offset and a scale in fractions of the page. A box at
// x 256 and 128 wide, on a page 1024 wide, gives 0.25 and 0.125. A texture that is not a part gets
// the default place.
UvPlace uvPlaceOf(Texture& texture)
{
    const TextureData& data = texture.data();
    if (!data.atlas)
        return {};
    const Size page = data.atlas->size();
    const Rect& box = data.atlas->data().parts[data.part].box;
    return {{box.x / page.width, box.y / page.height}, {box.width / page.width, box.height / page.height}};
}

// Returns false if the picture had to be decoded and could not be. The texture can be used even
// then, as it gets clear pixels.
bool decodePixels(Texture& texture)
{
    TextureData& data = texture.data();
    if (data.atlas) {
        // A page that is surveyed may have given its pixels to GL already.
        const bool sound = data.atlas->data().surveyed || decodePixels(*data.atlas);
        const TextureData::Part& part = data.atlas->data().parts[data.part];
        data.opaque = part.opaque;
        data.ink = part.ink;
        data.surveyed = true;
        return sound;
    }
    if (!data.pixels.empty())
        return true;

    const Size size = texture.size();
    std::vector<Color> pixels = image::decode(texture.data().encoded, size);
    const bool sound = !pixels.empty();
    // Changes nothing after a good decode, which has exactly this many pixels. After a failed one
    // it fills the empty list with clear pixels, so the texture keeps its size and shows nothing.
    pixels.resize(size_t(size.width) * size_t(size.height), Color{0, 0, 0, 0});
    adopt(texture, std::move(pixels));
    return sound;
}

// For callers that can go on with a damaged picture: the fault is reported under the texture's
// name, and nothing is returned.
void requirePixels(Texture& texture)
{
    if (!decodePixels(texture))
        reportFault(Fault::Asset, texture.name() + ": the picture is damaged");
}

} // namespace engine
