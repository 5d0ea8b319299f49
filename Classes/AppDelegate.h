/// The entry of the client: the engine tells it of the launch, the background and the foreground.
#pragma once

#include "engine/Application.h"

class AppDelegate : public engine::ApplicationDelegate {
public:
    AppDelegate();
    /// Waits for the threads that download resources and avatars, so that none outlives the program.
    ~AppDelegate() override;

    engine::GlAttributes glAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

/// For a host that must ask the player something before the game starts: the launch's first steps (the view at the
/// game's design size, the build's identity, its pictures, and its texts in its language), and the hall's backdrop
/// to ask over.
void showHallBeforeLaunch();

/// The start hook, which a host calls before it launches the application. The delegate lives until the next call,
/// `releaseAppDelegate` or the end of the process.
void startAppDelegate();

/// The start hook of a host that owns the delegate itself.
[[nodiscard]] std::unique_ptr<AppDelegate> createAppDelegate();

/// A host calls this before it takes down the Java side, which the client's threads use.
void releaseAppDelegate();
