/// A letter to another player, typed in the platform's text input and cleaned of banned words before it is shown.
#pragma once

#include "Menu/MenuFramed.h"

class ScrollLabel;

class MenuLetter : public MenuLitBase {
public:
    explicit MenuLetter(uint32_t uid);

    /// The answer of the text input.
    void setLetterText(bool ok, std::string text);

    const std::string& letterText() const { return mText; }

private:
    void edit();
    void send(uint32_t uid);

    std::string mText;
    ScrollLabel* mLabel = nullptr;
};
