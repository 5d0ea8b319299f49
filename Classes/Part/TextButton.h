/// The standard button: a picture with a centred caption and an optional red mark. It plays no sound by itself.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

/// From 0xRRGGBBAA.
constexpr engine::Color colorFromRgba(uint32_t rgba)
{
    return {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

/// Stands at the descriptor's position. The callback may be empty.
class TextButton : public velk::MyNode {
public:
    TextButton(const velk::engine2d_helper::ButtonInfo3& info, std::string text, int fontSize,
               std::function<void()> callback, uint32_t textRgba = 0xFFFFFFFF);

    void setMark(bool shown);
    bool hasMark() const { return mMark && mMark->isVisible(); }
    /// The caption keeps its colour.
    void setEnabled(bool enabled) { mItem->setEnabled(enabled); }

    engine::ImageItem* item() const { return mItem; }
    engine::Label* label() const { return mLabel; }
    engine::Menu* menu() const { return mMenu; }

protected:
    enum ZOrder { kHaloZ = 0, kMenuZ = 2, kLabelZ, kMarkZ, kGlowZ, kStarZ };

private:
    engine::ImageItem* mItem;
    engine::Label* mLabel;
    engine::Menu* mMenu;
    engine::Sprite* mMark = nullptr;
};
