/// Small pictures for tests that look at pixels.
#pragma once

#include "engine/Sprite.h"

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kClear{0, 0, 0, 0};

/// `colorAt` gets x and y from the top-left corner.
inline engine::TexturePtr paintTexture(int width, int height, auto colorAt)
{
    std::vector<engine::Color> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(colorAt(i % width, i / width));
    return engine::Texture::fromPixels("painted", width, std::move(pixels));
}

inline engine::Sprite* square(engine::Color color, int side = 20)
{
    return new engine::Sprite(engine::Frame::of(paintTexture(side, side, [=](int, int) { return color; })));
}

/// Red and green above, blue and white below.
inline engine::TexturePtr quarters(int side = 20)
{
    return paintTexture(side, side, [half = side / 2](int x, int y) {
        return y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : engine::kWhite);
    });
}
