/*
 * Lets a touch select and activate the items of a menu. `Menu` follows the touch and passes each
 * change through `select`, which keeps one item selected at most. An item turns its enabled and
 * selected flags into looks through `showState`, by swapping images or by scaling and tinting a
 * label. Its callback runs only when the touch ends on it.
 */
#include "engine/Menu.h"

#include "engine/Actions.h"

#include <ranges>

namespace engine {
namespace {

// Behind whatever other children the item is given.
constexpr int kImageZOrder = std::numeric_limits<int>::min();
constexpr float kPressedLabelScale = 1.15f;
constexpr float kLabelSwellSeconds = 0.1f;
constexpr Color kDisabledLabelTint{126, 126, 126};

} // namespace

MenuItem::MenuItem()
{
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void MenuItem::setEnabled(bool enabled)
{
    // Only a real change calls `showState`, so a repeated call does not restart the label's
    // swelling.
    if (std::exchange(mEnabled, enabled) != enabled)
        showState();
}

void MenuItem::setSelected(bool selected)
{
    if (std::exchange(mSelected, selected) != selected)
        showState();
}

void MenuItem::activate()
{
    // A copy, since the callback may replace itself.
    if (const auto callback = mCallback; callback && mEnabled)
        callback();
}

ImageItem::ImageItem(Node* normal, Node* selected, Node* disabled)
{
    setImages(normal, selected, disabled);
}

void ImageItem::setImages(Node* normal, Node* selected, Node* disabled)
{
    for (Node* old : {mNormal, mPressed, mDisabled}) {
        if (old)
            old->removeFromParent();
    }
    mNormal = normal;
    mPressed = selected;
    mDisabled = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (image)
            addChild(image, kImageZOrder)->setAnchor({0, 0});
    }
    setSize(normal ? normal->size() : Size{});
    showState();
}

void ImageItem::showState()
{
    // Disabled wins over selected. Where the wanted image is null the normal one stands in, so an
    // item may have just that one.
    Node* wanted = !isEnabled() ? mDisabled : isSelected() ? mPressed : mNormal;
    for (Node* image : {mNormal, mPressed, mDisabled}) {
        if (image)
            image->setVisible(image == (wanted ? wanted : mNormal));
    }
}

LabelItem::LabelItem(Node* label) : mLabel(addChild(label))
{
    setSize(label->size());
    // Held by its middle, the label swells evenly to all sides, while the item keeps the size
    // taken here.
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(size().centre());
}

void LabelItem::showState()
{
    mLabel->setColor(isEnabled() ? kWhite : kDisabledLabelTint);
    // A swell still running would otherwise work against the new one.
    mLabel->stopAllActions();
    mLabel->run(scaleTo(kLabelSwellSeconds, isEnabled() && isSelected() ? kPressedLabelScale : 1));
}

Menu::Menu()
{
    setCascadeOpacity(true);
    setCascadeColor(true);

    addTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch&) { onTouchEnded(); },
        .cancelled = [this](const Touch&) { onTouchCancelled(); },
    });
}

bool Menu::onTouchBegan(const Touch& touch)
{
    select(itemAt(touch.location));
    // A touch that hits no item is not taken.
    return mSelected != nullptr;
}

void Menu::onTouchMoved(const Touch& touch)
{
    // Sliding off an item deselects it, and sliding onto another selects that one.
    select(itemAt(touch.location));
}

void Menu::onTouchEnded()
{
    MenuItem* item = mSelected;
    // Deselects first and activates last, since the callback may change the menu. An item that has
    // left the menu during the touch is not activated.
    select(nullptr);
    if (item && item->parent() == this && mEnabled)
        item->activate();
}

MenuItem* Menu::itemAt(Vec2 world) const
{
    if (!mEnabled || !isShown())
        return nullptr;
    // Goes from the last child to the first, so that the later of two overlapping items gets the
    // touch.
    const auto nodes = children();
    for (Node* child : nodes | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->isHitBy(world))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item)
{
    if (item == mSelected)
        return;
    if (mSelected)
        mSelected->setSelected(false);
    mSelected = item;
    if (item)
        item->setSelected(true);
}

} // namespace engine
