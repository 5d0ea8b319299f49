/*
 * Starts the app delegate on an offscreen application with the packaged assets and checks what a
 * launch sets up. The fixture prepares the folders and the delegate, while each test calls launch
 * itself, so that it can first install settings or write files that the launch will read.
 */
#include "AppDelegate.h"
#include "support/Folders.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "engine/Diagnostics.h"
#include "engine/Texture.h"
#include "support/DocumentFolder.h"
#include "support/FakeJava.h"
#include "velk/Log.h"
#include "velk/Settings.h"
#include "velk_engine2dx/Loaders.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Records its calls in one string, so that a test can check their order as well as their number.
struct WatchingLayer : GameLayerBase {
    void onPause() override { events += "pause "; }
    void onResume() override { events += "resume "; }
    std::string events;
};

class Launch : public testing::Test {
protected:
    Launch()
    {
        files::setAssetsFolder(packagedAssetsFolder());
        // Files written here hide the packaged ones.
        files::addSearchPath(mOverrides.path());
        startAppDelegate();
    }
    // The body runs before the members are destroyed, so the delegate is released while the
    // application and folders still exist.
    ~Launch() override { releaseAppDelegate(); }

    TempFolder mOverrides;
    DocumentFolder mDocuments;
    FakeJava mJava;
    Application mApplication{{.frameSize = {2160, 1080}, .offscreen = true}};
};

} // namespace

TEST_F(Launch, SetsUpScreenSettingsImagesAndTextsFromThePackagedFiles)
{
    ASSERT_TRUE(mApplication.launch());

    // The frame is twice as wide as it is high, and a height of 750 then gives a width of 1500.
    EXPECT_EQ(stage().designSize(), Size(1500, 750));
    EXPECT_EQ(ccex::P::top_right(), Vec2(1500, 750));
    EXPECT_FLOAT_EQ(mApplication.frameInterval(), 1.0f / 30);
    EXPECT_EQ(velk::Settings::current().productTitle, "Game Hall");
    EXPECT_EQ(TextMng::get("Restart"), "Restart");
    EXPECT_TRUE(textures::load(velk::engine2d_helper::FixPath("image_big_logo_*p.png")));

    std::string logged;
    velk::Log::setSink([&](auto, auto, std::string_view line) { logged = line; });
    // The text holds a percent sign and a letter on purpose: it must arrive unchanged rather than
    // be read as a format.
    logError("100%s from the engine");
    // The sink refers to a local string, so it has to be removed before the test ends.
    velk::Log::setSink(nullptr);
    EXPECT_EQ(logged, "100%s from the engine");
}

TEST_F(Launch, KeepsTheHostsSettingsAndSpeaksChineseAtHome)
{
    // Installed before the launch, which must leave the host's choice in place.
    velk::Settings::install({.androidGateHost = "hosts-choice"});
    mOverrides.write("init.json", files::read("init-chinese.json").value());
    ASSERT_TRUE(mApplication.launch());

    EXPECT_EQ(velk::Settings::current().androidGateHost, "hosts-choice");
    EXPECT_EQ(TextMng::getShared()->getLangIndex(), TextMng::kChinese);
}

TEST_F(Launch, TellsTheFullScreenLayerOfTheBackgroundOnceThereIsOne)
{
    ASSERT_TRUE(mApplication.launch());
    // No scene has been set yet, so this first trip checks that the delegate copes without a layer
    // to tell.
    mApplication.enterBackground();
    mApplication.enterForeground();

    auto* layer = new WatchingLayer;
    stage().replaceScene(new GameScene(layer));
    mApplication.runFrame(0.1f, false);
    layer->scheduleOnce("tick", 0, [layer] { layer->events += "tick"; });

    mApplication.enterBackground();
    // The tick is already due, but a frame run in the background must not fire it. That is why it
    // comes after the resume in the expected string.
    mApplication.runFrame(0.1f, false);
    mApplication.enterForeground();
    mApplication.runFrame(0.1f, false);
    EXPECT_EQ(layer->events, "pause resume tick");
}
