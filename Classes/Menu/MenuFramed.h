/// Modal dialogs in a frame, with a title and corner buttons. The four bases differ only in their row of a table.
#pragma once

#include "Menu/MenuBase.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

class MenuFramed : public MenuBase {
public:
    struct Layout;

    void setTitle(std::string title) { mTitle->setText(std::move(title)); }
    void enableBackButton(bool shown);
    /// Changes the frame's picture and nothing else.
    void setBGType(int type);

    /// Asked by the close button. A dialog that closes in its own way returns false.
    virtual bool onClose() { return true; }
    /// Called by the back button, which does nothing else. The result is not read.
    virtual bool onBack() { return true; }

protected:
    /// The frame's parts are added at `zOrder`.
    MenuFramed(const Layout& layout, int type, bool backButton, bool closeButton, int zOrder);

    engine::Sprite* background() const { return mBackground; }
    void showCloseButton(bool shown) { mCloseButton->setVisible(shown); }

private:
    void buildBackground(int type, int zOrder);
    void buildButtons(int zOrder);
    engine::Vec2 placeOf(engine::Vec2 offset) const;

    const Layout& mLayout;
    engine::Sprite* mBackground = nullptr;
    engine::MenuItem* mBackButton = nullptr;
    engine::MenuItem* mCloseButton = nullptr;
    engine::Label* mTitle = nullptr;
};

/// The middle-sized panel. Its types are 0 to 4; 2 and 3 are hollow frames over a plain fill.
class MenuMidBase : public MenuFramed {
public:
    MenuMidBase(int type, bool backButton, int zOrder);
};

/// The small panel. Its types are 0 and 1.
class MenuLitBase : public MenuFramed {
public:
    MenuLitBase(int type, bool backButton, int zOrder, bool closeButton);
};

/// As wide as the small panel and as tall as the middle one, with no back button.
class MenuFatBase : public MenuFramed {
public:
    MenuFatBase(bool closeButton, int zOrder);

    using MenuFramed::showCloseButton;
};

/// The same picture without the pop-in, fixed in the 1334-wide design.
class MenuAlertBase : public MenuFramed {
public:
    MenuAlertBase(bool closeButton, int zOrder);

    void enableX(bool shown) { showCloseButton(shown); }
};
