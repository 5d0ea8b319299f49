/// A message with a row of buttons.
#pragma once

#include "desktop/Dialog.h"

#include <optional>

namespace desktop {

/// Enter and Escape both press a lone button. Where there is a choice, no stray key makes it, unless one button
/// is known to change nothing: then Escape presses that one.
class AlertDialog : public Dialog {
public:
    using Answer = std::function<void(int button)>;

    /// Without buttons it gets one that dismisses it.
    AlertDialog(std::string title, std::string message, std::vector<std::string> buttons = {}, Answer answer = nullptr);

    const std::string& message() const { return mMessage; }

    /// The button that leaves everything as it was.
    void setCancelButton(int button) { mCancelButton = button; }

    bool onKey(engine::Key key) override;

private:
    engine::Node* buildBody() const;
    void onAnswered(int button) override;

    std::string mMessage;
    Answer mAnswer;
    std::optional<int> mCancelButton;
};

/// A question of the host's own, with a button that agrees and "Cancel".
void ask(std::string title, std::string question, std::string agreeText, std::function<void(bool agreed)> answer);

} // namespace desktop
