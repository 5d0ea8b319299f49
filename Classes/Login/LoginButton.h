/// The buttons of the login screens: a white caption with a light outline, and the press sound before the action.
#pragma once

#include "Part/TextButton.h"

class LoginButton : public TextButton {
public:
    /// The callback may be empty.
    LoginButton(const velk::engine2d_helper::ButtonInfo3& info, std::string caption, std::function<void()> onTap);

    /// The same lettering for a caption that is no button's.
    static void outline(engine::Label* label);
    static void playPress();
};
