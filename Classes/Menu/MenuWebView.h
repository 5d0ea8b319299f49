/// A web page in a dialog: announcements, the privacy policy, more games.
#pragma once

#include "Menu/MenuFramed.h"

class MenuWebView : public MenuMidBase {
public:
    /// False, and nothing shown, when there is no game scene.
    static bool Show(const std::string& url, const std::string& title);

    MenuWebView(const std::string& url, const std::string& title);
};
