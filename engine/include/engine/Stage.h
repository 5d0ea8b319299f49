/// The stack of scenes, and everything that happens to them in a frame apart from drawing.
#pragma once

#include "engine/Node.h"

#include <deque>
#include <optional>

namespace engine {

class TouchDispatcher;

enum class Projection {
    /// Depth changes nothing about where a node is drawn.
    Flat,
    /// The plane at depth 0 maps one to one to design points.
    Perspective,
};

/// Runs the task on the main thread at the start of a later frame, first in first out. Thread-safe.
void runOnMainThread(std::function<void()> task);

class Stage {
public:
    Size designSize() const { return mDesignSize; }
    /// The whole design area is always shown, with bars where the window has another shape.
    void setDesignSize(Size size);
    Projection projection() const { return mProjection; }
    void setProjection(Projection projection) { mProjection = projection; }

    // Scene changes apply between frames, in the order asked.

    /// Also starts the first scene. With a fade, the old scene goes to black in the first half and the new one comes
    /// up in the second; neither takes touches meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// The covered scene is held, with no exit or enter hooks, until the one above is popped.
    void pushScene(Scene* scene);
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();
    Scene* runningScene() const { return mScenes.empty() ? nullptr : mScenes.back().get(); }

    /// The host's own node: always running, drawn above every scene and first to hear a touch.
    Node* overlay();
    /// How far a fade has blacked out the scene, 0 to 1.
    float curtain() const;

    /// Off, the scene hears no new touch; the overlay still does.
    void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }
    bool isTouchEnabled() const { return mTouchEnabled; }
    void press(Vec2 location);
    void drag(Vec2 location);
    void release(Vec2 location);
    void cancelTouch();

    /// The first half of a frame: tasks from other threads, actions, timers, then scene changes. An exception from a
    /// callback is reported (Diagnostics.h) and the frame goes on.
    void update(float seconds);
    /// The end of a frame, after drawing: frees what nobody holds.
    void endFrame();
    /// Drops every scene, the overlay and all waiting tasks.
    void clear();

private:
    friend Stage& stage();

    struct Change {
        enum class Kind { Replace, Push, Pop, PopToRoot } kind;
        Ref<Scene> scene;
        float fadeSeconds = 0;
    };
    struct Fade {
        Ref<Scene> incoming;
        float duration = 0;
        float elapsed = 0;
    };

    Stage();
    ~Stage();

    void apply(const Change& change);
    void advanceFade(float seconds);
    void openScene(Scene* scene);
    void closeScene();

    Size mDesignSize{1334, 750};
    Projection mProjection = Projection::Perspective;
    std::vector<Ref<Scene>> mScenes;
    std::deque<Change> mChanges;
    std::optional<Fade> mFade;
    Ref<Node> mOverlay;
    std::unique_ptr<TouchDispatcher> mTouches;
    bool mTouchEnabled = true;
};

Stage& stage();

} // namespace engine
