/// Makes nodes from descriptor records, and gives existing nodes another record's picture.
///
/// A picture that does not load throws `velk::Exception`, except where a function says otherwise.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/Descriptors.h"

namespace velk::engine2d_helper {

void SetPlatformSign(std::string sign);
/// Replaces the first "*p" by the platform sign. Every loader passes its names through it.
std::string FixPath(std::string name);
/// A descriptor's source rectangle in pixels.
engine::Rect FixRect(engine::Rect rect, const engine::Texture& texture);

void LoadFrames(const std::string& listName);
void RemoveFrames(const std::string& listName);

/// The picture alone, for sprites made many at a time: their file is looked for once.
engine::Frame LoadFrame(const SpriteInfo& info);
engine::Sprite* LoadSprite(const SpriteInfo& info);
engine::Sprite* LoadSprite(const SpriteFrameInfo& info);
/// The animation's first frame, centred on (0, 0).
engine::Sprite* LoadSprite(const AnimationInfo& info);
engine::Sprite* LoadSprite(const AnimationMFInfo& info);
engine::Sprite* LoadSprite(const AnimationFrameInfo& info);

/// Anchor and position stay.
void ResetSprite(engine::Sprite* sprite, const SpriteInfo& info);
void ResetSprite(engine::Sprite* sprite, const SpriteFrameInfo& info);
void ResetSprite(engine::Sprite* sprite, const AnimationInfo& info);
/// The texture rectangle stays too.
void ResetSprite(engine::Sprite* sprite, const AnimationMFInfo& info);
void ResetSprite(engine::Sprite* sprite, const AnimationFrameInfo& info);

engine::ImageItem* LoadButton(const ButtonInfo3& info);
/// An image that does not load leaves its state without one.
engine::ImageItem* LoadButton(const ButtonInfo& info);
engine::ImageItem* LoadButton(const ButtonFrameInfo& info);

void ResetButton(engine::ImageItem* button, const ButtonInfo3& info);
void ResetButton(engine::ImageItem* button, const ButtonInfo& info);
void ResetButton(engine::ImageItem* button, const ButtonFrameInfo& info);

/// With `randomStart` the cycle begins at any of its frames, so that sprites side by side do not move in step.
engine::Animation LoadAnimation(const AnimationInfo& info, bool randomStart = false);
/// An image that does not load is skipped.
engine::Animation LoadAnimation(const AnimationMFInfo& info);
engine::Animation LoadAnimation(const AnimationFrameInfo& info);

engine::StripLabel* LoadLabel(const LabelAtlasInfo& info, std::string text = {});
engine::Label* LoadLabel(const LabelSystemInfo& info, std::string text);
engine::Label* LoadLabel(const LabelSystemSimInfo& info, std::string text);
/// An image that does not load leaves the label as it is.
void ResetLabel(engine::StripLabel* label, const LabelAtlasInfo& info);

/// At (0, 0), so that its items' positions are positions in its parent.
engine::Menu* CreateMenu();

using TouchCallback = std::function<void(const engine::Touch&)>;
/// `ended` also hears of a cancelled touch.
engine::TouchListener* AddOneByOneTouch(engine::Node* node, bool swallow,
                                        std::function<bool(const engine::Touch&)> began, TouchCallback moved = {},
                                        TouchCallback ended = {});

/// The node alone, not its children.
void SetGrayEffect(engine::Node* node);
void SetNormalEffect(engine::Node* node);

} // namespace velk::engine2d_helper
