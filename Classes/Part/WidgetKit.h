/// The pictures and small building steps that several widgets share. For source files only.
#pragma once

#include "velk_engine2dx/Kit.h"

/// The normal frame of an image that holds two stacked ones, and the pressed frame.
inline constexpr Rect kUpperHalf{0, 0, -1, -0.5};
inline constexpr Rect kLowerHalf{0, -0.5, -1, -0.5};

namespace Src {
inline const AnimationInfo aniCoin{"image_share_coins.png", 10, 1, 0.5f, true};
} // namespace Src

Sprite* makeStar(Vec2 position, float scale = 1);
Sprite* makeRedMark(Vec2 position);
/// The rays that turn behind a special offer's button.
Sprite* makeOfferLight();
/// The normal frame of a two-frame button, centred on (0, 0): the stencil of a glow that sweeps across it.
Sprite* makeButtonShape(const ButtonInfo3& button);

/// Adds the button in a menu of its own. The callback may be empty.
ImageItem* addButton(Node* parent, const ButtonInfo3& info, std::function<void()> callback);

/// Shows that share of the bar's whole picture, which `whole` describes, from its left edge. The share is clamped to
/// 0..1.
void cutBar(Sprite* bar, const SpriteInfo& whole, float share);

/// Repeats the changes of size for ever, while the star turns.
Action twinkle(Action sizes);

template <typename T>
T* scaled(T* node, float scale)
{
    node->setScale(scale);
    return node;
}

template <typename T>
T* placed(T* node, Vec2 position)
{
    node->setPosition(position);
    return node;
}

template <typename T>
T* hidden(T* node)
{
    node->setVisible(false);
    return node;
}
