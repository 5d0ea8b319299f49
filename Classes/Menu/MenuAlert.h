/// Message boxes with one or two buttons. A button runs its callback, which may be empty, and then closes the box; the
/// frame's close button runs none. Of two buttons the first is on the left.
#pragma once

#include "Menu/MenuFramed.h"

/// The small box, whose message wraps.
class MenuAlert : public MenuLitBase {
public:
    using Callback = std::function<void()>;

    MenuAlert(std::string title, std::string message, const std::string& button, Callback callback, bool closeButton);
    MenuAlert(std::string title, std::string message, const std::string& firstButton, Callback onFirst,
              const std::string& secondButton, Callback onSecond, bool closeButton);

    engine::Label* label() const { return mMessage; }

private:
    engine::Label* mMessage;
};

/// The middle-sized box, whose message scrolls.
class MenuAlertMid : public MenuMidBase {
public:
    using Callback = std::function<void()>;

    MenuAlertMid(std::string title, const std::string& message, const std::string& button, Callback callback);
    MenuAlertMid(std::string title, const std::string& message, const std::string& firstButton, Callback onFirst,
                 const std::string& secondButton, Callback onSecond);

private:
    MenuAlertMid(std::string title, const std::string& message);
};
