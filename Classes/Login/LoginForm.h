/// What the account form and the register form share: boxes that ask for a text, and a submit button.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class TextButton;

class LoginForm : public velk::MyLayer {
public:
    /// What the boxes show for an accepted password: one star a character, never the password itself.
    static std::string masked(const std::string& password);

protected:
    using TextCallback = std::function<void(bool confirmed, std::string text)>;

    /// An input box at that height above the bottom, captioned with the text-table entry.
    TextButton* addBox(const char* captionKey, float bottomY, std::function<void()> onTap);
    /// An action button with the picture and caption given, at that height.
    TextButton* addSubmit(const std::string& image, const char* captionKey, float bottomY, std::function<void()> onTap);

    /// The platform's text entry. A secret is masked while it is typed. The answer is dropped if the form has gone.
    void askText(const char* titleKey, std::string defaultText, bool secret, TextCallback onAnswer);
    /// Keeps an entered name, and shows it in the box, or that it is refused. A cancelled entry changes nothing.
    static void takeName(bool ok, const std::string& text, std::string& name, TextButton* box);
    /// A native alert titled "Tip", with the text-table entry as its message.
    static void refuse(const char* messageKey);
};
