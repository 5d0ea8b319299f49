/// The first scene of every start and restart: the welcome page, while the configuration is fetched behind it. It then
/// opens the login screen of the channel, or the page that says why the game cannot go on.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class GameLayerBase;

class WelcomeScene : public velk::MyScene {
public:
    /// The flag goes on to the login screen, which then signs in by itself.
    explicit WelcomeScene(bool autoLogin);

    /// At launch: a store's splash on the channels that have one, then the welcome page.
    static void RunFirstScene();
    /// Whether this channel signs in with our own accounts rather than through its store's SDK.
    static bool usesOwnAccounts();

private:
    void buildPage();
    void startTimers(bool autoLogin);
    /// Fetches the configuration, blocking, and sets the ready flag unless the game cannot go on.
    void _startApp();
    void _enterLogin(bool autoLogin);
    /// The layer is made once the game scene exists, so that it can open dialogs.
    void openInGameScene(const std::function<GameLayerBase*()>& makeLayer);
};
