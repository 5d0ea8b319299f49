/// The frame of the host's own dialogs: a modal panel above every scene, drawn without any packaged asset.
#pragma once

#include "engine/Keyboard.h"
#include "engine/Node.h"

namespace desktop {

/// It puts itself on screen and takes every touch and key until it is answered. A newer one covers an older one.
class Dialog : public engine::Node, public engine::KeyReceiver {
public:
    /// The one that the player can answer, or null.
    static Dialog* topmost();

    const std::string& title() const { return mTitle; }
    const std::vector<std::string>& buttons() const { return mButtons; }

    /// Closes the dialog; its answer follows on a later frame. False when it has no such button, or is closed.
    bool press(int button);

protected:
    static constexpr float kBodyWidth = 620;

    /// The first button is the highlighted one.
    Dialog(std::string title, std::vector<std::string> buttons);

    /// Builds the panel around the body, a node of `kBodyWidth`, and shows it.
    void open(engine::Node* body);

    /// Whether the text is Chinese, so that the buttons which the host adds to it can be too.
    static bool isChinese(const std::string& text);

    virtual void onAnswered(int button) = 0;

private:
    engine::Node* buildPanel(engine::Node* body);
    engine::Node* buildButtons();
    void update(float seconds) override;

    std::string mTitle;
    std::vector<std::string> mButtons;
    engine::Node* mShade = nullptr;
    engine::Node* mPanel = nullptr;
};

} // namespace desktop
