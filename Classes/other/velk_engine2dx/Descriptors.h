/// The records in which a screen describes its pictures, buttons, labels and animations. Loaders.h makes nodes of them.
///
/// A name may hold "*p", which stands for the platform sign.
#pragma once

#include "engine/Label.h"

#include <string>

namespace velk::engine2d_helper {

/// In a source rectangle a negative number is a fraction of the image: (0, -0.5, -1, -0.5) is the bottom half.
inline constexpr engine::Rect kWholeImage{0, 0, -1, -1};

namespace Anchor {
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
} // namespace Anchor

/// Points of the 1334 x 750 base design. `ccex::P` has those that follow the screen's width.
namespace BasePoint {
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottom{667, 0};
inline constexpr engine::Vec2 kBottomRight{1334, 0};
inline constexpr engine::Vec2 kLeft{0, 375};
inline constexpr engine::Vec2 kMiddle{667, 375};
inline constexpr engine::Vec2 kRight{1334, 375};
inline constexpr engine::Vec2 kTopLeft{0, 750};
inline constexpr engine::Vec2 kTop{667, 750};
inline constexpr engine::Vec2 kTopRight{1334, 750};
} // namespace BasePoint

// What most records leave alone comes last, so that a row is short: `SpriteInfo spLogo{"logo.png", {667, 500}};`.

struct SpriteInfo {
    std::string image;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
    engine::Rect rect = kWholeImage;
};

struct SpriteFrameInfo {
    std::string frame;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
};

/// A button whose normal, selected and disabled looks, as many as it has, are cut from one image.
struct ButtonInfo3 {
    std::string image;
    size_t frames = 1;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
    /// Otherwise the frames are stacked from the top.
    bool sideBySide = false;
    engine::Rect rect = kWholeImage;
};

/// A button of three whole images; an empty name is a state without one.
struct ButtonInfo {
    std::string normal;
    std::string selected;
    std::string disabled;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
};

/// The same with names of cached frames.
struct ButtonFrameInfo : ButtonInfo {};

/// An animation of all the cells of a sheet.
struct AnimationInfo {
    std::string image;
    size_t columns = 1;
    size_t rows = 1;
    float delay = 0;
    bool pingPong = false;
    /// Otherwise the frames run down each column.
    bool rowByRow = true;
};

/// An animation of numbered images.
struct AnimationMFInfo {
    /// With one integer conversion.
    std::string pattern;
    int first = 0;
    size_t frames = 1;
    float delay = 0;
    bool pingPong = false;
};

/// The same with names of cached frames.
struct AnimationFrameInfo : AnimationMFInfo {};

/// A label whose glyphs are cut from a one-row image.
struct LabelAtlasInfo {
    std::string image;
    int firstCharacter = '0';
    size_t glyphs = 10;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
};

struct LabelSystemInfo {
    float fontSize = 24;
    engine::Color color;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
    engine::HAlign horizontal = engine::HAlign::Centre;
    engine::VAlign vertical = engine::VAlign::Centre;
};

/// The same in the default colour.
struct LabelSystemSimInfo {
    float fontSize = 24;
    engine::Vec2 position;
    engine::Vec2 anchor = Anchor::kMiddle;
    engine::HAlign horizontal = engine::HAlign::Centre;
    engine::VAlign vertical = engine::VAlign::Centre;
};

} // namespace velk::engine2d_helper
