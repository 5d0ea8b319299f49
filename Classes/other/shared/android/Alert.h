/// The platform's own alerts, queued so that one is on screen at a time. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

class Alert {
public:
    using Callback = std::function<void()>;

    struct Info {
        std::string title;
        std::string message;
        std::vector<std::pair<std::string, Callback>> buttons;
    };

    static void Show(std::string title, std::string message);
    static void Show(std::string title, std::string message, std::string text1, Callback on1);
    static void Show(std::string title, std::string message, std::string text1, Callback on1, std::string text2,
                     Callback on2);
    static void Show(std::string title, std::string message, std::string text1, Callback on1, std::string text2,
                     Callback on2, std::string text3, Callback on3);
    static void Show(std::string title, std::string message, std::string text1, Callback on1, std::string text2,
                     Callback on2, std::string text3, Callback on3, std::string text4, Callback on4);
};

} // namespace velk

namespace Zorv {

/// A title, a message, and up to four pairs of a button's text and its callback (which may be nullptr).
template <class... Buttons>
void ShowAlert(std::string title, std::string message, Buttons&&... buttons)
{
    velk::Alert::Show(std::move(title), std::move(message), std::forward<Buttons>(buttons)...);
}

} // namespace Zorv
