/// The small things that every dialog is made of.
#pragma once

#include "Config/DesignScreen.h"
#include "Part/TextButton.h"

/// Behind the topmost dialog, and behind a wait.
inline constexpr engine::Color kDimColor{0, 0, 0, 153};
/// Of the caption on the standard button.
inline constexpr engine::Color kButtonTextColor{109, 18, 11};

/// Takes the node's position as an offset from the middle of the screen, whatever its width, and returns the node:
/// `addChild(centred(LoadSprite(spIcon)))`.
template <typename T>
T* centred(T* node)
{
    node->setPosition(ccex::P::middle(node->position()));
    return node;
}

/// Makes the node modal: every touch that nothing drawn after it takes ends there.
void swallowTouches(engine::Node* node);

/// The standard button with its dark caption. It plays no sound by itself.
TextButton* makeDialogButton(const std::string& text, engine::Vec2 position, std::function<void()> callback);

/// A callback for a button that clicks, runs `action` unless that is empty, and then removes the dialog.
std::function<void()> thenClose(engine::Node* dialog, std::function<void()> action);

struct TitleStyle {
    float outlineWidth = 2;
    float shadowDrop = 3;
};

/// A dialog's title: white, with a gold outline and a shadow.
engine::Label* makeDialogTitle(const std::string& text, engine::Vec2 position, TitleStyle style = {});

/// Both click before they run the callback.
engine::ImageItem* makeBackButton(engine::Vec2 position, std::function<void()> callback);
engine::ImageItem* makeCloseButton(engine::Vec2 position, std::function<void()> callback);
