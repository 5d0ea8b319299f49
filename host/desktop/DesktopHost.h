/// Everything that the client expects of its Java side, done in C++ on a desktop.
#pragma once

#include "desktop/AlertDialog.h"
#include "desktop/InputDialog.h"
#include "desktop/SdkStandIn.h"

namespace engine {
class Application;
class JavaMethodTable;
} // namespace engine

namespace desktop {

struct HostOptions {
    /// The document folder: one for each player.
    std::string dataFolder;
    /// The packaged assets, with settings.json.
    std::string assetsFolder;
    /// Takes the place of the packaged init.json, unless empty.
    std::string initFile;
    /// Takes the place of the settings' gate hosts, unless empty.
    std::string gateHost;
    /// Opens a web or mail link and tells whether it could. Without one, links are only shown.
    std::function<bool(const std::string& link)> openLink;
};

/// Make it after the application. It sets the folders, installs the settings, and is the Java
/// side for as long as it lives. Throws when a file that the options name is missing or bad.
class DesktopHost {
public:
    DesktopHost(engine::Application& application, HostOptions options);
    ~DesktopHost();

    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Points the game at the gate of a server that was started after the host, before the launch.
    void useGate(const std::string& host);
    /// Starts the game. Its screens, threads and connection end with the host.
    bool launch();

    /// The dialog that waits for the player, if it is of that kind. It can be read and answered.
    AlertDialog* alert() const;
    InputDialog* textInput() const;

    SdkStandIn& sdk() { return *mSdk; }

private:
    void defineDeviceMethods(engine::JavaMethodTable& methods, const std::string& deviceId);
    void defineNetMethods(engine::JavaMethodTable& methods);
    void defineDialogMethods(engine::JavaMethodTable& methods);
    bool openLink(const std::string& link) const;
    void openPage(const std::string& link) const;
    void onBackKey();

    engine::Application& mApplication;
    HostOptions mOptions;
    std::optional<SdkStandIn> mSdk;
};

} // namespace desktop
