#include "Part/TextButton.h"

#include "velk_engine2dx/Kit.h"

namespace SrcTextButton {
const SpriteInfo spMark{"image_lobby_red_mark.png"};
/// In fractions of the button's size, from its centre.
constexpr Vec2 posMark{0.39, 0.28};
/// The share of the button's width that a caption may take; a longer one is drawn smaller.
constexpr float kCaptionWidth = 0.9f;
} // namespace SrcTextButton

using namespace SrcTextButton;

TextButton::TextButton(const ButtonInfo3& info, std::string text, int fontSize, std::function<void()> callback,
                       uint32_t textRgba)
{
    mMenu = addChild(CreateMenu(), kMenuZ);
    mItem = mMenu->addChild(LoadButton(info));
    mItem->setPosition({});
    mItem->setCallback(std::move(callback));

    mLabel = addChild(LoadLabel(LabelSystemInfo{float(fontSize), colorFromRgba(textRgba)}, std::move(text)), kLabelZ);
    mLabel->setShrinkWidth(mItem->size().width * kCaptionWidth);
    setPosition(info.position);
}

void TextButton::setMark(bool shown)
{
    if (!mMark && shown) {
        mMark = addChild(LoadSprite(spMark), kMarkZ);
        mMark->setPosition({posMark.x * mItem->size().width, posMark.y * mItem->size().height});
    }
    if (mMark)
        mMark->setVisible(shown);
}
