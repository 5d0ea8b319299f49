/*
 * Registers the start-up screens; the loading scene is set to half its progress and paused to hold
 * it there.
 */
#include "Config/MySceneLoading.h"
#include "Config/ServerSelect.h"
#include "samples/Samples.h"

namespace {

engine::Node* halfLoaded()
{
    auto* scene = new MySceneLoading({}, {}, {});
    scene->setProgress(0.5f);
    scene->pause();
    return scene;
}

const samples::Area kStartUp{
    {"MySceneLoading", halfLoaded},
    {"ServerSelect", [] { return new ServerSelect({}); }},
};

} // namespace
