#include "engine/Texture.h"

#include "engine/Diagnostics.h"
#include "render/Renderer.h"
#include "texture/ImageFile.h"
#include "texture/TextureData.h"

#include <algorithm>

namespace engine {
namespace {

/// Premultiplies the pixels, and notes what lets the renderer fill fewer or cheaper ones.
void adopt(Texture& texture, std::vector<Color> pixels)
{
    const int width = int(texture.size().width);
    const int height = int(texture.size().height);
    int left = width, right = -1, top = height, bottom = -1;
    bool opaque = true;

    Color* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            if (pixel->a != 255) {
                opaque = false;
                *pixel = premultiplied(*pixel);
            }
            if (pixel->a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }

    TextureData& data = texture.data();
    data.pixels = std::move(pixels);
    data.surveyed = true;
    data.opaque = opaque;
    data.ink = {};
    if (right < left)
        return;

    // One clear pixel all round keeps the filtered edge.
    const Vec2 from(float(std::max(left - 1, 0)) / float(width), float(std::max(top - 1, 0)) / float(height));
    const Vec2 to(float(std::min(right + 2, width)) / float(width),
                  float(std::min(bottom + 2, height)) / float(height));
    data.ink = {from.x, from.y, to.x - from.x, to.y - from.y};
}

} // namespace

Texture::Texture(std::string name, Size size, std::unique_ptr<TextureData> data)
    : mName(std::move(name)), mSize(size), mData(std::move(data))
{}

Texture::~Texture() = default;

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
    if (width <= 0 || pixels.empty() || pixels.size() % size_t(width) != 0)
        throw std::invalid_argument("the pixels of " + name + " are not whole rows");

    const Size size(width, pixels.size() / size_t(width));
    auto texture = std::make_shared<Texture>(std::move(name), size, std::make_unique<TextureData>());
    adopt(*texture, std::move(pixels));
    return texture;
}

bool decodePixels(Texture& texture)
{
    if (!texture.data().pixels.empty())
        return true;

    const Size size = texture.size();
    std::vector<Color> pixels = image::decode(texture.data().encoded, size);
    const bool sound = !pixels.empty();
    pixels.resize(size_t(size.width) * size_t(size.height), Color{0, 0, 0, 0});
    adopt(texture, std::move(pixels));
    return sound;
}

void requirePixels(Texture& texture)
{
    if (!decodePixels(texture))
        reportFault(Fault::Asset, texture.name() + ": the picture is damaged");
}

} // namespace engine
