/*
 * Drives nodes, scenes, timers and placement through whole frames and checks what happened.
 * Callbacks made by note put a word into events, so one comparison tells both which callbacks ran
 * and in what order. Time moves through frame and wait, which keeps the counts exact. Nodes are
 * made with plain new: the tree owns them, and one without an owner is freed with the frame, so
 * the tests delete nothing.
 */
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "scene/NodeMemory.h"
#include "support/StageTest.h"

#include <array>
#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lifetime = StageTest;
using Scenes = StageTest;
using Timers = StageTest;
using Placement = StageTest;

// The hooks start as empty lambdas and not as empty functions, because calling an empty
// std::function throws.
struct Hooked : Node {
    std::function<void()> entered = [] {};
    std::function<void()> leaving = [] {};

    void onEnterFinished() override { entered(); }
    void onExitStarted() override { leaving(); }
};

TEST_F(Lifetime, ANodeThatNobodyHoldsGoesWithTheFrame)
{
    const WeakRef<Node> loose = new Node;
    const WeakRef<Node> added = scene->addChild(new Node);
    frame();
    EXPECT_FALSE(loose);
    ASSERT_TRUE(added);

    // The last owner lets go here, yet the node lives until the frame ends, so code still running
    // in it can finish.
    added->removeFromParent();
    EXPECT_TRUE(added);
    frame();
    EXPECT_FALSE(added);
}

/// Of a size that no other node has, so that the slots that it takes are fresh, whichever tests ran before: slots
/// given back are handed out first, in the order in which they came back.
struct RoomySprite : Sprite {
    std::array<char, 1024> room{};
};

TEST_F(Lifetime, NodesMadeInARowLieInARowOnCacheLinesOfTheirOwn)
{
    constexpr uintptr_t kCacheLine = 64;
    // Rounds the size up to whole cache lines: 1100 bytes would give (1100 + 63) / 64 = 18 lines,
    // or 1152 bytes.
    constexpr uintptr_t kSlot = (sizeof(RoomySprite) + kCacheLine - 1) / kCacheLine * kCacheLine;
    std::vector<uintptr_t> places;
    std::vector<std::string> between;
    for (int i = 0; i < 8; ++i) {
        Sprite* sprite = scene->addChild(new RoomySprite);
        // The long name, the action and the string of 300 take heap memory between one sprite and
        // the next, which would push the sprites apart if they came from the same heap.
        sprite->setName(std::string(200, char('a' + i)));
        sprite->run(forever(moveBy(1, {1, 1})));
        between.emplace_back(300, 'x');
        places.push_back(reinterpret_cast<uintptr_t>(sprite));
    }
    for (const uintptr_t place : places)
        EXPECT_EQ(place % kCacheLine, 0);
    if (!NodeMemory::isPooling())
        GTEST_SKIP() << "sanitized nodes come from the heap";

    // Only where a slab ends may the next one lie elsewhere, and a slab holds far more than eight.
    int adjacent = 0;
    for (size_t i = 1; i < places.size(); ++i)
        adjacent += places[i] - places[i - 1] == kSlot;
    // Eight places have seven gaps, and the end of a slab can spoil one of them.
    EXPECT_GE(adjacent, 6);

    // A slot given back is handed out again before a new one.
    scene->removeAllChildren();
    frame();
    EXPECT_THAT(places, testing::Contains(reinterpret_cast<uintptr_t>(scene->addChild(new RoomySprite))));
}

TEST_F(Lifetime, AThrowingConstructorLeavesNothingBehind)
{
    // When this constructor throws, C++ destroys the finished Node base but runs no destructor of
    // Broken. The base alone must withdraw the timers, the action, the listener and the place
    // under the parent, or the tap and the frame would call into a dead node.
    struct Broken : Node {
        Broken(Node* parent, std::function<void()> callback)
        {
            addChild(new Node)->schedule("child", 0, callback);
            schedule("own", 0, callback);
            run(call(callback));
            addTouchListener({.began = [callback](const Touch&) { return callback(), true; }});
            parent->addChild(this);
            throw std::runtime_error("no picture");
        }
    };
    EXPECT_THROW(new Broken(scene, note("ran")), std::runtime_error);
    tap({1, 1});
    frame();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(RefCounted::liveCount(), 1);
}

TEST_F(Lifetime, ACallbackGoesOnAfterRemovingItsOwnNode)
{
    const auto removing = [this](Node* node, std::string word) {
        return [this, node, word] {
            node->removeFromParent();
            events.push_back(word + node->name());
        };
    };
    Node* timed = scene->addChild(new Node);
    timed->schedule("t", 0.001f, removing(timed, "timer"));
    timed->addChild(new Node)->schedule("child", 0, note("child"));
    Node* acting = scene->addChild(new Node);
    acting->run(forever(sequence(call(removing(acting, "action")), delay(0.001f))));
    Node* touched = scene->addChild(new Node);
    touched->addTouchListener(
        {.began = [remove = removing(touched, "touch")](const Touch&) { return remove(), true; }});

    tap({1, 1});
    wait(1);
    // The action is heard before the timer although its node was added later: a frame runs actions
    // before timers. The child is silent because its parent was removed before its turn.
    EXPECT_THAT(events, ElementsAre("touch", "action", "timer"));
    EXPECT_EQ(RefCounted::liveCount(), 1);
}

TEST_F(Lifetime, HooksFireOnceChildrenFirstAndMayAddChildren)
{
    auto* parent = new Hooked;
    auto* child = parent->addChild(new Hooked);
    child->entered = note("child in");
    child->leaving = note("child out");
    // Runs after the child's hook, with the parent already in the running scene, so the late node
    // enters at once.
    parent->entered = [&] {
        auto* late = new Hooked;
        late->entered = note("late in");
        parent->addChild(late);
    };
    parent->leaving = [&] {
        // Removes the node again in the middle of its removal; a second round of hooks would show
        // as repeated words.
        parent->removeFromParent();
        events.push_back("parent out");
    };
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(events, ElementsAre("child in", "late in", "child out", "parent out"));
}

TEST_F(Lifetime, AnExceptionIsReportedAndTheFrameGoesOn)
{
    const auto fail = [] { throw std::runtime_error("boom"); };
    runOnMainThread(fail);
    scene->run(forever(call(fail)));
    scene->scheduleOnce("bad", 0, fail);
    scene->schedule("good", 0, note("good"));
    frame();
    frame();
    // Two frames give three reports: the endless action is dropped once it has thrown, or the
    // second frame would add a fourth.
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre("boom", "boom", "boom"));
    EXPECT_THAT(events, ElementsAre("good", "good"));
}

TEST_F(Lifetime, MainThreadTasksAreDeferredAndKeepTheirOrder)
{
    std::thread([this] { runOnMainThread(note("first")); }).join();
    // A task queued by a running task waits for the next frame, so one that keeps queuing itself
    // cannot hold a frame up for ever.
    runOnMainThread([this] { runOnMainThread(note("next frame")); });
    runOnMainThread(note("second"));
    EXPECT_THAT(events, IsEmpty());
    frame();
    EXPECT_THAT(events, ElementsAre("first", "second"));
    frame();
    EXPECT_EQ(events.back(), "next frame");
}

TEST_F(Scenes, APushedSceneHoldsTheOneBeneath)
{
    scene->addChild(new Node)->schedule("tick", 1, note("tick"));
    stage().pushScene(new Scene);
    stage().pushScene(new Scene);
    EXPECT_EQ(stage().runningScene(), scene);
    wait(3);
    EXPECT_THAT(events, IsEmpty());

    stage().popToRootScene();
    stage().popScene();
    // A single tick shows that the 3 seconds spent beneath other scenes were not saved up.
    wait(1.1f);
    EXPECT_EQ(stage().runningScene(), scene);
    EXPECT_THAT(events, ElementsAre("tick"));
}

TEST_F(Scenes, AFadeSwapsInTheDarkAndFinishesEnteringAtItsEnd)
{
    auto* next = new Scene;
    next->addChild(new Hooked)->entered = note("entered");
    stage().replaceScene(next, 1);
    // The fade begins with this frame but does not count its length: 0.4 and 0.1 then make exactly
    // half of the one second, where the curtain is closed and the scenes change places.
    frame();
    frame(0.4f);
    EXPECT_EQ(stage().runningScene(), scene);
    frame(0.1f);
    EXPECT_EQ(stage().runningScene(), next);
    EXPECT_FLOAT_EQ(stage().curtain(), 1);
    EXPECT_THAT(events, IsEmpty());
    frame(0.5f);
    EXPECT_THAT(events, ElementsAre("entered"));
    EXPECT_EQ(stage().curtain(), 0);
}

TEST_F(Timers, RunAsOftenAsTheirTimingSays)
{
    // A second is 30 frames here. An interval shorter than a frame runs several times in it, so
    // 0.01 still gives 100. The second number counts repeats after the first run: 2 gives 3 runs.
    // With a delay of 0.6 and an interval of 0.25 the runs fall at 0.6 and 0.85, and the next, at
    // 1.1, is too late.
    const struct {
        Timing timing;
        int runsInASecond;
    } cases[] = {{{0}, 30},         {{0.05f}, 20},    {{1}, 1},
                 {{0.01f}, 100},    {{0.1f, 2}, 3},   {{0.25f, kEndless, 0.6f}, 2},
                 {{0, 0, 1.1f}, 0}, {{0, 4, 0.5f}, 5}};
    for (const auto& c : cases) {
        int runs = 0;
        // The same name replaces the timer of the round before, whose callback refers to a counter
        // that is gone.
        scene->schedule("t", c.timing, [&] { ++runs; });
        wait(1);
        EXPECT_EQ(runs, c.runsInASecond) << c.timing.interval << " after " << c.timing.delay;
    }
}

TEST_F(Timers, WaitForTheSceneAndRestartWhenScheduledAgain)
{
    const Ref<Node> node = new Node;
    node->setVisible(false);
    node->scheduleOnce("t", 1, note("old"));
    wait(2);
    scene->addChild(node.get());
    wait(0.9f);
    node->scheduleOnce("t", 1, note("new"));
    wait(0.9f);
    EXPECT_THAT(events, IsEmpty());
    wait(0.1f);
    EXPECT_THAT(events, ElementsAre("new"));
}

TEST_F(Timers, CatchUpAfterALongFrameUntilCancelled)
{
    std::vector<float> times;
    // Ten runs are due in one frame. The first gets the 10 seconds that passed and the catch-up
    // run gets 0, so no time is counted twice. The second run cancels the other eight, and the
    // timer it makes waits for the next frame even without a delay.
    scene->schedule("t", 1, [&](float seconds) {
        times.push_back(seconds);
        if (times.size() == 2) {
            scene->cancelAllTimers();
            scene->scheduleOnce("t", 0, note("next frame"));
        }
    });
    frame(10);
    EXPECT_THAT(times, ElementsAre(10, 0));
    EXPECT_THAT(events, IsEmpty());
    frame();
    EXPECT_THAT(events, ElementsAre("next frame"));
}

TEST_F(Timers, TheFrameUpdateMayStopAndRestartItself)
{
    struct Counting : Node {
        int calls = 0;
        void update(float) override
        {
            ++calls;
            if (calls == 1) {
                stopUpdate();
                startUpdate();
            }
            if (calls == 3)
                stopUpdate();
        }
    };
    auto* node = scene->addChild(new Counting);
    node->startUpdate();
    for (const int calls : {1, 2, 3, 3, 3}) {
        frame();
        EXPECT_EQ(node->calls, calls);
    }
    node->startUpdate();
    frame();
    EXPECT_EQ(node->calls, 4);
}

TEST_F(Placement, FollowsAnchorsScaleAndClockwiseRotation)
{
    Node* parent = scene->addChild(new Node);
    parent->setSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({300, 200});
    parent->setScale(2);
    parent->setRotation(90);
    // The point lies 50 to the right of the anchor; doubled and turned clockwise, that is 100
    // straight down from the position.
    EXPECT_LT(parent->toWorld({100, 20}).distanceTo({300, 100}), 0.01f);
    EXPECT_LT(parent->toLocal({340, 200}).distanceTo({50, 40}), 0.01f);
    EXPECT_NEAR(parent->boundingBox().width, 80, 0.01f);

    auto* layer = scene->addChild(new Layer);
    layer->setScale(0.5f);
    layer->setPosition({10, 0});
    // The layer measures 1334 by 750 and shrinks about its middle, while its position is that of
    // its unscaled corner: 10 + 667 - 333.5 = 343.5.
    EXPECT_EQ(layer->worldBox(), Rect(343.5f, 187.5f, 667, 375));
    // A scale of 0 cannot be undone to get local coordinates, so even the point that the layer has
    // shrunk to is no hit.
    layer->setScale(0);
    EXPECT_FALSE(layer->isHitBy({677, 375}));
}

} // namespace
