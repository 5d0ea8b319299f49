/*
 * Wraps a label in a scroll view and passes on its taps, looking the callback up at each tap.
 */
#include "Part/ScrollLabel.h"

#include "Part/ScrollViewEx.h"

using namespace engine;

ScrollLabel::ScrollLabel(const std::string& text, int fontSize, Size viewSize)
{
    mLabel = new Label("", float(fontSize));
    mLabel->setWrapWidth(viewSize.width);
    mLabel->setAlignment(HAlign::Left, VAlign::Centre);

    mScroll = addChild(new ScrollViewEx(viewSize, [this](Vec2) {
        if (mOnTouched)
            mOnTouched();
    }));
    mScroll->setAnchor({0.5f, 0.5f});
    mScroll->setContainer(mLabel);
    // The text goes in last, since resetString needs both the label and the scroll view.
    resetString(text);
}

void ScrollLabel::resetString(const std::string& text)
{
    mLabel->setText(text);
    mScroll->setOffset(mScroll->topOffset());
}
