/*
 * Brings the client up when the engine launches it, and passes the move to the background and back
 * on to the loop, the sound and the layers. setUpBeforeScenes is shared by onLaunch and
 * showHallBeforeLaunch: the former goes on to the first scene, the latter stops at a backdrop. A
 * delegate is held either here, from startAppDelegate to releaseAppDelegate, or by the host that
 * got it from createAppDelegate.
 */
#include "AppDelegate.h"

#include "Audio.h"
#include "Config/Const.h"
#include "Config/DesignScreen.h"
#include "Config/LocalConfig.h"
#include "Config/Locz.h"
#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "Data/AvatarMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Screens.h"
#include "engine/Diagnostics.h"
#include "engine/Stage.h"
#include "shared/android/Device.h"
#include "shared/android/Files.h"
#include "shared/android/Net.h"
#include "velk/Convert.h"
#include "velk/Log.h"
#include "velk/Settings.h"
#include "velk_engine2dx/Loaders.h"

using namespace engine;
using velk::kTraceTag;
using velk::Log;

namespace {

constexpr const char* kStartTag = "main";
// In seconds: about 0.033, which makes thirty frames a second.
constexpr float kFrameInterval = 1.0f / 30;

std::unique_ptr<AppDelegate>& ownedDelegate()
{
    // The delegate's destructor uses these two, which must therefore be made first to be destroyed last.
    AvatarMng::Get();
    SourceMaper::Get();
    static std::unique_ptr<AppDelegate> delegate;
    return delegate;
}

void setUpScreen(Application& application)
{
    application.openView();
    // The height is fixed and the width is derived from the frame, so a layout can count on
    // kDesignHeight but must not assume a width.
    const float width = designWidth(application.frameSize());
    stage().setDesignSize({width, kDesignHeight});
    ccex::P::resetScreen(width, kDesignHeight, width, kDesignHeight);
}

void setUpImages(const Locz& build)
{
    velk::engine2d_helper::SetPlatformSign("Z" + velk::NumToString(build.version));
    if (build.image) {
        textures::setDecodingHook(
            [](unsigned char* bytes, size_t count) { Const::Decoder(reinterpret_cast<char*>(bytes), count); });
    }
}

int languageOf(const Locz& build)
{
    return build.isOutsea() ? TextMng::kEnglish : TextMng::kChinese;
}

void setUpTexts(const Locz& build)
{
    TextMng::getShared()->init(Zorv::GetDataOfRes("text/text.csv"));
    TextMng::getShared()->setLangIndex(languageOf(build));
}

/// Each step may run again: a host that asks the player something first takes them before the launch.
void setUpBeforeScenes()
{
    // init comes first, because the language and the picture settings below are read from this
    // object.
    Locz& build = *Locz::Get();
    build.init();
    Zorv::SetLocationGate(LocalConfig::GetGate());
    setUpScreen(Application::get());
    // The pictures' captions follow the texts' language.
    SourceMaper::Get()->init(TextMng::captionLanguage(languageOf(build)));
    Log::Verbose(kTraceTag, "source maper ok");
    Application::get().setFrameInterval(kFrameInterval);
    setUpImages(build);
    setUpTexts(build);
}

} // namespace

AppDelegate::AppDelegate()
{
    Log::Verbose(kTraceTag, "%s %d", "AppDelegate", Zorv::getThreadID());
}

AppDelegate::~AppDelegate()
{
    SourceMaper::Get()->stopDownloads();
    AvatarMng::Get()->stopLoadThread();
}

GlAttributes AppDelegate::glAttributes() const
{
    return {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool AppDelegate::onLaunch()
{
    // Set before the other steps, so that what the engine logs during them reaches the error log.
    setLogSink([](const std::string& line) { Log::Error(velk::kErrorTag, "%s", line.c_str()); });
    // Settings that a host has installed already are kept; the bundled file is only the fallback.
    if (!velk::Settings::isInstalled())
        velk::Settings::install(velk::Settings::parse(Zorv::GetDataOfRes("settings.json")));

    setUpBeforeScenes();
    Screens::runFirstScene();

    Log::Verbose(kTraceTag, "Language %d.", TextMng::getShared()->getLangIndex());
    return true;
}

void AppDelegate::onBackground()
{
    Application::get().stopLoop();
    Audio::getInstance()->pause();
    GameScene::notify(&GameLayerBase::onPause);
}

void AppDelegate::onForeground()
{
    Application::get().startLoop();
    Audio::getInstance()->resume();
    Global::endRateCheck();
    GameScene::notify(&GameLayerBase::onResume);
}

void showHallBeforeLaunch()
{
    setUpBeforeScenes();
    Screens::showStartBackdrop();
}

void startAppDelegate()
{
    Log::Verbose(kStartTag, "%s", __func__);
    // On a repeated call the new delegate is built before the old one is destroyed, and the old
    // one's destructor stops downloads and avatar loading. Call this before the launch has started
    // such work.
    ownedDelegate() = std::make_unique<AppDelegate>();
}

std::unique_ptr<AppDelegate> createAppDelegate()
{
    Log::Verbose(kStartTag, "%s", __func__);
    auto delegate = std::make_unique<AppDelegate>();
    Log::Verbose(kStartTag, "%s end", __func__);
    return delegate;
}

void releaseAppDelegate()
{
    // Runs the destructor now instead of at the end of the process. With no delegate held here it
    // destroys nothing, and one from createAppDelegate stays with its host.
    ownedDelegate().reset();
}
