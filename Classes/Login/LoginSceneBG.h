/// The hall behind every login screen and the update page: music, the animated logo, the version, the support and news
/// buttons, the more-games entry, and once in each run of the app the login notice.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class LoginSceneBG : public velk::MyLayer {
public:
    LoginSceneBG();

    /// The version label's text: the client version, the package's last letter on our own channels, and the debug
    /// build's letter.
    static std::string versionText();

private:
    void buildBackground();
    void buildLogo();
    void buildButtons();
    void buildMoreGames();
    void showNoticeOnce();
};
