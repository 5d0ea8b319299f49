#include "Config/MySceneLoading.h"

#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "MySrc.h"
#include "engine/Diagnostics.h"
#include "engine/Stage.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMySceneLoading {
const SpriteInfo spLogo{"image_big_logo_*p.png", {667, 582}, Anchor::kMiddle, {0, 0, -0.5, -1}};
const SpriteInfo spBarFrame{"image_loading_progress_bar_bg.png", {667.5, 103}};
const SpriteInfo spBar{"image_loading_progress_bar.png", {295.5, 103}, Anchor::kLeft};
const LabelSystemInfo lbStatus{28, kWhite, {667.5, 150}};
} // namespace SrcMySceneLoading

namespace {

constexpr const char* kPollTimer = "UP";
constexpr float kPollInterval = 0.2f;
constexpr float kStartDelay = 0.1f;
constexpr int kProgressZ = 1;

/// A group whose index was never read lists no files, but that does not make it finished.
RemoteSource::Error errorOf(const RemoteSource& loader)
{
    const RemoteSource::Error error = loader.error();
    return error == RemoteSource::Error::None && !loader.isReady() ? RemoteSource::Error::NoIndex : error;
}

} // namespace

MySceneLoading::MySceneLoading(std::function<void()> onSuccess, std::function<void()> onFailure,
                               const std::vector<std::string>& groupNames)
    : mOnSuccess(std::move(onSuccess)), mOnFailure(std::move(onFailure))
{
    using namespace SrcMySceneLoading;

    for (const std::string& name : groupNames)
        mLoaders.push_back(&SourceMaper::Get()->getLoader(name));

    addChild(LoadSprite(MySrc::SrcLobbyBG));
    addChild(LoadSprite(spLogo));
    addChild(LoadSprite(spBarFrame), kProgressZ);
    mBar = addChild(LoadSprite(spBar), kProgressZ);
    addChild(LoadLabel(lbStatus, TextMng::get("ReadResourceUpdate")), kProgressZ);
    setProgress(0);

    if (mLoaders.empty()) {
        scheduleOnce(kPollTimer, kPollInterval, [this] { onLoadOK(); });
    } else {
        schedule(kPollTimer, kPollInterval, [this] { poll(); });
        scheduleOnce("Start", kStartDelay, [this] { start(); });
    }
}

void MySceneLoading::start()
{
    for (RemoteSource* loader : mLoaders)
        loader->start();
}

void MySceneLoading::setProgress(float fraction)
{
    const Size picture = mBar->frame().texture->size();
    mBar->setTextureRect({0, 0, picture.width * fraction, picture.height});
}

void MySceneLoading::onLoadOK()
{
    finish(mOnSuccess);
}

void MySceneLoading::onLoadError(RemoteSource::Error)
{
    finish(mOnFailure);
}

void MySceneLoading::poll()
{
    auto error = RemoteSource::Error::None;
    bool complete = true;
    float progress = 0;
    for (const RemoteSource* loader : mLoaders) {
        error = errorOf(*loader);
        if (error != RemoteSource::Error::None)
            break;
        complete = complete && loader->isComplete();
        progress += loader->progress();
    }

    setProgress(progress / static_cast<float>(mLoaders.size()));
    if (error != RemoteSource::Error::None)
        onLoadError(error);
    else if (complete)
        onLoadOK();
}

void MySceneLoading::finish(const std::function<void()>& callback)
{
    cancelTimer(kPollTimer);
    // This scene has no way out but the pop, so a callback that throws must not skip it.
    if (callback)
        contain(callback);
    stage().popScene();
}
