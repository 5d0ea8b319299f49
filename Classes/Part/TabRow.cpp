/*
 * Builds one button per caption and keeps them in order, so that a tab's index is its place in the
 * list. A tap and a call from outside both go through choose(), but only a tap reports to the
 * owner.
 */
#include "Part/TabRow.h"

#include "Audio.h"
#include "Part/WidgetKit.h"

namespace {

/// A button of two frames has no disabled one; its pressed frame then marks the chosen tab.
constexpr size_t kFramesWithDisabled = 3;

} // namespace

TabRow::TabRow(const Style& style, const std::vector<std::string>& captions, std::function<void(int)> onChoose)
    : mOnChoose(std::move(onChoose))
{
    for (const std::string& caption : captions)
        addTab(style, caption);
}

void TabRow::addTab(const Style& style, const std::string& caption)
{
    const int index = int(mTabs.size());
    ButtonInfo3 button = style.button;
    // With a step of (100, 0) the third tab stands 200 to the right of the first.
    button.position = style.button.position + style.step * float(index);
    const auto onTap = withPressSound([this, index] {
        // Chosen before the callback runs, so the owner already reads the new index from chosen().
        choose(index);
        if (mOnChoose)
            mOnChoose(index);
    });
    TextButton* tab = addChild(new TextButton(button, caption, style.fontSize, onTap, style.textRgba));
    if (button.frames < kFramesWithDisabled) {
        ImageItem* item = tab->item();
        // Normal, pressed and disabled pictures in turn; the last two share the lower half.
        item->setImages(LoadSprite(SpriteInfo{button.image, {}, Anchor::kMiddle, kUpperHalf}),
                        LoadSprite(SpriteInfo{button.image, {}, Anchor::kMiddle, kLowerHalf}),
                        LoadSprite(SpriteInfo{button.image, {}, Anchor::kMiddle, kLowerHalf}));
    }
    mTabs.push_back(tab);
}

void TabRow::choose(int index)
{
    if (index < 0 || index >= int(mTabs.size()))
        return;
    mChosen = index;
    // Goes through all the tabs, which also enables the one chosen before.
    for (size_t i = 0; i < mTabs.size(); ++i)
        mTabs[i]->setEnabled(int(i) != index);
}
