/// The base of the dialogs that cover the whole screen: they slide up from below, and down again when they close.
#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class MenuFullBase : public velk::MyLayer {
public:
    enum Style : int { kPlain = 0, kWithBottomBar = 1 };

    /// The background, the buttons and the title are added at `zOrder`.
    MenuFullBase(bool backButton, int zOrder, int style);

    void setTitle(std::string title) { mTitle->setText(std::move(title)); }
    void enableBackButton(bool shown) { mBackButton->setVisible(shown); }

    /// Called by the back button, which does nothing else. The result is not read.
    virtual bool onBack() { return true; }
    /// Asked by the close button. A dialog that closes in its own way returns false.
    virtual bool onClose() { return true; }
    /// Nothing on the screen takes touches until the dialog is gone.
    virtual void closeMenu();

protected:
    engine::Sprite* background() const { return mBackground; }
    void onExitStarted() override;

private:
    engine::MenuItem* mBackButton;
    engine::Label* mTitle;
    engine::Sprite* mBackground;
    bool mHoldsInput = false;
};
