/// Buttons. A `Menu` hears the touches, and its children are the items.
#pragma once

#include "engine/Node.h"

namespace engine {

/// Anchored at its centre. Fires on a release over it.
class MenuItem : public Node {
public:
    /// The callback may replace itself, re-skin the item or remove it.
    void setCallback(std::function<void()> callback) { mCallback = std::move(callback); }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return mSelected; }
    /// Shows the pressed look, or takes it away.
    void setSelected(bool selected);
    /// Runs the callback, if the item is enabled.
    void activate();

protected:
    MenuItem();
    virtual void showState() = 0;

private:
    std::function<void()> mCallback;
    bool mEnabled = true;
    bool mSelected = false;
};

/// As large as its normal image, which also stands in for a state that has none. Its opacity and tint reach its
/// children.
class ImageItem : public MenuItem {
public:
    explicit ImageItem(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr);

    /// The images lie behind every other child. The enabled state stays.
    void setImages(Node* normal, Node* selected, Node* disabled);
    Node* normalImage() const { return mNormal; }
    Node* selectedImage() const { return mPressed; }
    Node* disabledImage() const { return mDisabled; }

protected:
    void showState() override;

private:
    Node* mNormal = nullptr;
    Node* mPressed = nullptr;
    Node* mDisabled = nullptr;
};

/// As large as its label, which swells while pressed and dims while disabled.
class LabelItem : public MenuItem {
public:
    explicit LabelItem(Node* label);

    Node* label() const { return mLabel; }

protected:
    void showState() override;

private:
    Node* mLabel;
};

/// Swallows only the touches that hit a shown, enabled item. Of items that overlap, the one drawn last is hit.
class Menu : public Node {
public:
    Menu();

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded();
    virtual void onTouchCancelled() { select(nullptr); }
    void onExitStarted() override { select(nullptr); }

    /// The item under the finger.
    MenuItem* selectedItem() const { return mSelected; }

private:
    MenuItem* itemAt(Vec2 world) const;
    void select(MenuItem* item);

    WeakRef<MenuItem> mSelected;
    bool mEnabled = true;
};

} // namespace engine
