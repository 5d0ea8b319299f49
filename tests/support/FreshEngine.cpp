// What the engine keeps between tests: the scenes and the tasks that wait for the main thread, the pictures, the
// host's callbacks and the Java side.

#include "engine/Audio.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "engine/JavaCall.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "support/FreshStart.h"

namespace {

constexpr engine::Size kDesignSize{1334, 750};

void startEngineAfresh()
{
    // A load still on its way would call back into the next test.
    engine::textures::awaitAsyncLoads();
    engine::stage().clear();
    engine::stage().endFrame();
    engine::stage().setDesignSize(kDesignSize);
    engine::stage().setProjection(engine::Projection::Perspective);
    engine::stage().setTouchEnabled(true);
    engine::audio::stopAll();

    engine::setFaultObserver({});
    engine::setDamagedFileHandler({});
    engine::setLogSink({});
    engine::setJavaSide(nullptr);

    engine::textures::setDecodingHook({});
    engine::textures::removeAll();
    engine::files::setSearchPaths({});
}

const bool added = fresh_start::add(fresh_start::Layer::Engine, startEngineAfresh);

} // namespace
