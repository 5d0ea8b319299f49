/// Asks for one line of text.
#pragma once

#include "desktop/Dialog.h"

namespace engine {
class EditBox;
}

namespace desktop {

struct InputRequest {
    std::string title;
    std::string text;
    std::string confirmText = "OK";
    std::string cancelText = "Cancel";
    bool secret = false;
};

/// Enter confirms and Escape cancels.
class InputDialog : public Dialog {
public:
    enum Button { kConfirm, kCancel };

    /// A cancelled input gives no text.
    using Answer = std::function<void(bool confirmed, std::string text)>;

    InputDialog(const InputRequest& request, Answer answer);

    std::string text() const;

    /// Replaces the text and confirms.
    void submit(const std::string& text);

    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    bool onKey(engine::Key key) override;

private:
    static std::vector<std::string> captionsFor(const InputRequest& request);
    void onAnswered(int button) override;

    Answer mAnswer;
    engine::EditBox* mField = nullptr;
    bool mComposing = false;
};

} // namespace desktop
