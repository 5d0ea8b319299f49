/// A running scene that a test steps by hand, with no window and nothing drawn.
#pragma once

#include "engine/Diagnostics.h"
#include "engine/Stage.h"

#include <gmock/gmock.h>

class StageTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr engine::Size kDesignSize{1334, 750};

    StageTest()
    {
        engine::setLogSink([](const std::string&) {});
        engine::setFaultObserver([this](engine::Fault, const std::string& detail) { faults.push_back(detail); });
        // The stage outlives each test: what an earlier one set must not carry over.
        engine::stage().setDesignSize(kDesignSize);
        engine::stage().setProjection(engine::Projection::Perspective);
        engine::stage().replaceScene(scene);
        frame();
    }

    ~StageTest() override
    {
        engine::stage().clear();
        engine::setFaultObserver({});
        EXPECT_THAT(faults, testing::IsEmpty());
        EXPECT_EQ(engine::RefCounted::liveCount(), 0);
    }

    static void frame(float seconds = kFrame)
    {
        engine::stage().update(seconds);
        engine::stage().endFrame();
    }

    static void wait(float seconds)
    {
        for (long i = std::lround(seconds / kFrame); i > 0; --i)
            frame();
    }

    static void tap(engine::Vec2 location)
    {
        engine::stage().press(location);
        engine::stage().release(location);
    }

    /// A callback that adds the word to `events`.
    auto note(std::string word)
    {
        return [this, word] { events.push_back(word); };
    }

    engine::Scene* scene = new engine::Scene;
    std::vector<std::string> events;
    /// A test that expects faults takes them out.
    std::vector<std::string> faults;
};
