// The native methods of gamehall.Engine, with which a Java host runs the engine.

#include "AppDelegate.h"
#include "JniSide.h"
#include "Protocol/Client.h"
#include "engine/Application.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "engine/Stage.h"

#include <optional>

using namespace engine;

namespace {

// Empty until `open` and again after `close`. The constructor's exceptions leave it empty.
std::optional<Application> application;

} // namespace

extern "C" {

JNIEXPORT jboolean Java_gamehall_Engine_open(JNIEnv* env, jclass, jstring assets, jstring documents)
{
    return contain([&] {
        files::setAssetsFolder(jvm::fromJava(env, assets));
        files::setDocumentFolder(jvm::fromJava(env, documents));
        // Both folders are set first, so that they are in place when the application is
        // constructed. A second `open` destroys the earlier application before it builds the new
        // one.
        application.emplace(ViewOptions{.offscreen = true});
    });
}

JNIEXPORT jboolean Java_gamehall_Engine_launch(JNIEnv*, jclass)
{
    // Stays false when an exception cuts the launch short, so Java gets the same answer for that
    // as for a refused launch.
    bool launched = false;
    contain([&] { launched = Application::get().launch(); });
    return launched;
}

JNIEXPORT void Java_gamehall_Engine_runFrame(JNIEnv*, jclass)
{
    contain([] { Application::get().runFrame(Application::get().frameInterval(), false); });
}

JNIEXPORT void Java_gamehall_Engine_close(JNIEnv*, jclass)
{
    contain([] {
        stage().clear();
        Client::Reset();
        releaseAppDelegate();
        // Last, so that the stage, the client and the delegate are let go while the application
        // still exists.
        application.reset();
    });
}

} // extern "C"
