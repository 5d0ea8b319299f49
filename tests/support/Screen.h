/// An application with no window and an empty running scene, whose frames are stepped by hand.
#pragma once

#include "engine/Application.h"
#include "engine/Stage.h"

#include <gmock/gmock.h>

class Screen {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Unless the two sizes differ, a design unit is a pixel.
    explicit Screen(engine::Size designSize = {1334, 750}) : Screen(designSize, designSize) {}
    Screen(engine::Size designSize, engine::Size frameSize) : mApplication({.frameSize = frameSize, .offscreen = true})
    {
        // The stage outlives each test: a projection that an earlier one set must not carry over.
        engine::stage().setDesignSize(designSize);
        engine::stage().setProjection(engine::Projection::Perspective);
        engine::stage().replaceScene(new engine::Scene);
        step();
    }

    engine::Application& application() { return mApplication; }

    /// Adds the node to the running scene, and returns it.
    template <typename T>
    T* add(T* node, engine::Vec2 position = {})
    {
        node->setPosition(position);
        return engine::stage().runningScene()->addChild(node);
    }

    /// Frames that draw no pixels, and so need no GL.
    void step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            mApplication.runFrame(kFrameSeconds, false);
    }
    void wait(float seconds) { step(int(std::lround(seconds / kFrameSeconds))); }

    engine::FrameStats drawFrame() { return mApplication.runFrame(kFrameSeconds, true); }
    /// Lets no time pass.
    engine::Screenshot shot() { return mApplication.takeScreenshot(); }

private:
    engine::Application mApplication;
};

/// Allows for the rounding of a blend.
MATCHER_P(LooksLike, expected, "")
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}
