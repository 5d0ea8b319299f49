/*
 * Runs the game's frame and keeps the stack of scenes, whose last one is the running scene.
 * Requests to change scenes only join a queue; `update` works it off after posted tasks, audio and
 * the Agenda have had their turn, so asking for a change never tears a scene down within that
 * call. A replacement with a fade swaps the scenes halfway through, and the rest act at once.
 * Closed scenes stay alive until `endFrame` drains the pool.
 */
#include "engine/Stage.h"

#include "engine/Audio.h"
#include "engine/Diagnostics.h"
#include "scene/Agenda.h"
#include "scene/TouchDispatcher.h"
#include "texture/TextureData.h"

#include <mutex>

namespace engine {
namespace {

class TaskQueue {
public:
    void push(std::function<void()> task)
    {
        const std::lock_guard lock(mMutex);
        mTasks.push_back(std::move(task));
    }

    std::vector<std::function<void()>> takeAll()
    {
        const std::lock_guard lock(mMutex);
        // The tasks are run by the caller after the lock is gone, so a task may post another
        // without a deadlock; that one waits for the next update.
        return std::exchange(mTasks, {});
    }

private:
    std::mutex mMutex;
    std::vector<std::function<void()>> mTasks;
};

// Never destroyed: a worker may still post while the program's statics go.
TaskQueue& tasks()
{
    static auto* queue = new TaskQueue;
    return *queue;
}

} // namespace

void runOnMainThread(std::function<void()> task)
{
    tasks().push(std::move(task));
}

// Never destroyed: scenes must go through `clear`, while the game's singletons are still there.
Stage& stage()
{
    static auto* instance = new Stage;
    return *instance;
}

Stage::Stage() : mTouches(std::make_unique<TouchDispatcher>()) {}

Stage::~Stage() = default;

void Stage::setDesignSize(Size size)
{
    mDesignSize = size;
    if (mOverlay)
        mOverlay->setSize(size);
}

void Stage::replaceScene(Scene* scene, float fadeSeconds)
{
    mChanges.push_back({Change::Kind::Replace, scene, fadeSeconds});
}

void Stage::pushScene(Scene* scene)
{
    mChanges.push_back({Change::Kind::Push, scene});
}

void Stage::popScene()
{
    mChanges.push_back({Change::Kind::Pop});
}

void Stage::popToRootScene()
{
    mChanges.push_back({Change::Kind::PopToRoot});
}

Node* Stage::overlay()
{
    if (!mOverlay) {
        // Entered at once, since no scene change will do it. After `clear` the next call makes a
        // new one.
        mOverlay = new Layer;
        mOverlay->enter();
        mOverlay->finishEntering();
    }
    return mOverlay;
}

float Stage::curtain() const
{
    // Rises to 1 at half the fade and falls back: with a duration of 2, 0.5 elapsed gives 1 - |0.5
    // - 1| = 0.5, and 1 elapsed gives 1.
    return mFade ? 1 - std::abs(2 * mFade->elapsed / mFade->duration - 1) : 0;
}

void Stage::press(Vec2 location)
{
    // The overlay lies in front and so hears a press first. During a fade the scene gets none, but
    // the overlay still does.
    mTouches->press(location, {mOverlay.get(), mTouchEnabled && !mFade ? runningScene() : nullptr});
}

void Stage::drag(Vec2 location)
{
    mTouches->drag(location);
}

void Stage::release(Vec2 location)
{
    mTouches->release(location);
}

void Stage::cancelTouch()
{
    mTouches->cancel();
}

void Stage::update(float seconds)
{
    for (const auto& task : tasks().takeAll())
        contain(task);
    audio::update(seconds);
    Agenda::advanceAll(seconds);

    if (mFade)
        advanceFade(seconds);
    while (!mChanges.empty()) {
        // Taken out of the queue before it is applied: a scene that enters or leaves may queue
        // more, which this same loop then handles.
        const Change change = std::move(mChanges.front());
        mChanges.pop_front();
        // A fade under way is rushed to its end, so that its incoming scene is on the stack before
        // the next change acts on it.
        if (mFade)
            advanceFade(mFade->duration);
        apply(change);
    }
}

void Stage::apply(const Change& change)
{
    switch (change.kind) {
    case Change::Kind::Replace:
        if (change.fadeSeconds > 0) {
            mFade = Fade{change.scene, change.fadeSeconds};
            // Skips the finishing of the entry below, which `advanceFade` does once the fade is
            // over.
            return;
        }
        closeScene();
        openScene(change.scene);
        break;
    case Change::Kind::Push:
        if (Scene* covered = runningScene())
            covered->setCovered(true);
        openScene(change.scene);
        break;
    case Change::Kind::Pop:
        // The last scene is never popped.
        if (mScenes.size() > 1)
            closeScene();
        break;
    case Change::Kind::PopToRoot:
        while (mScenes.size() > 1)
            closeScene();
        break;
    }
    if (Scene* scene = runningScene()) {
        scene->setCovered(false);
        scene->finishEntering();
    }
}

void Stage::advanceFade(float seconds)
{
    mFade->elapsed += seconds;
    // `incoming` also marks that the swap is still to come, and emptying it makes this happen
    // once. One long step may pass both the middle and the end, and then both blocks run in this
    // order.
    if (mFade->incoming && mFade->elapsed >= mFade->duration / 2) {
        closeScene();
        openScene(std::exchange(mFade->incoming, nullptr));
    }
    if (mFade->elapsed >= mFade->duration) {
        // Cleared first, so that the scene finishes entering with no curtain and with presses
        // reaching it.
        mFade.reset();
        runningScene()->finishEntering();
    }
}

void Stage::openScene(Scene* scene)
{
    mScenes.emplace_back(scene);
    scene->enter();
}

void Stage::closeScene()
{
    Scene* scene = runningScene();
    if (!scene)
        return;
    // Holds a reference until the pool is drained, so taking the scene off the stack cannot delete
    // it while its own code may still be running.
    scene->keepUntilFrameEnd();
    scene->leave();
    scene->cancelSubtree();
    mScenes.pop_back();
}

void Stage::endFrame()
{
    RefCounted::drainPool();
    textures::endFrame();
}

void Stage::clear()
{
    // Must come before the scenes leave: the dispatcher passes over nodes that no longer run, and
    // their listeners would not hear of the end.
    cancelTouch();
    while (!mScenes.empty())
        closeScene();
    if (mOverlay)
        mOverlay->leave();
    mOverlay = nullptr;
    mFade.reset();
    mChanges.clear();
    mTouchEnabled = true;
    tasks().takeAll();
    endFrame();
}

} // namespace engine
