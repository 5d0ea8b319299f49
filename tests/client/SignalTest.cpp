/*
 * Pins down when a signal calls a listener and when it lets go of one: at the end of a
 * subscription, or once an owner is gone. Where order matters, listeners append to Heard's list
 * and the test compares the whole list, so a call too many fails as surely as a missing one. The
 * last test ties a listener to a scene node through listen.
 */
#include "Signal.h"

#include "Guarded.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace testing;

namespace {

/// Records what it hears, and keeps the signal in reach of its listeners.
struct Heard {
    /// A listener that writes down its name and the value.
    Signal<int>::Listener as(std::string name)
    {
        // The closure keeps a plain pointer to this Heard, so it must not be called once the Heard
        // is destroyed; the name is copied.
        return [this, name](int value) { calls.push_back(name + " " + std::to_string(value)); };
    }

    Signal<int> signal;
    std::vector<std::string> calls;
};

} // namespace

TEST(Signal, CallsItsListenersInTurnUntilTheirSubscriptionsEnd)
{
    Heard heard;
    Subscription first = heard.signal.subscribe(heard.as("first"));
    {
        const Subscription second = heard.signal.subscribe(heard.as("second"));
        heard.signal.emit(1);
    }
    heard.signal.emit(2);
    first.end();
    heard.signal.emit(3);
    EXPECT_THAT(heard.calls, ElementsAre("first 1", "second 1", "first 2"));
    EXPECT_EQ(heard.signal.listenerCount(), 0u);
}

TEST(Signal, ASubscriptionMayOutliveItsSignalAndMove)
{
    Subscription kept;
    {
        Heard heard;
        Subscription moving = heard.signal.subscribe(heard.as("moved"));
        kept = std::move(moving);
        // The subscription now belongs to kept, so ending the emptied one must not silence the
        // listener.
        moving.end();
        heard.signal.emit(1);
        EXPECT_THAT(heard.calls, ElementsAre("moved 1"));
    }
    // The signal died with the block above, and ending the subscription must cope with that.
    kept.end();
}

TEST(Signal, AListenerGoesWithItsOwnerAndTheOwnersGoneLeaveNoTrace)
{
    Signal<> signal;
    int heard = 0;
    bool there = true;
    signal.keep([&there] { return there; }, [&heard] { ++heard; });
    signal.emit();
    there = false;
    signal.emit();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(signal.listenerCount(), 0u);

    // A signal that is never emitted lets go of the listeners of the owners gone, when the next one subscribes.
    Signal<> silent;
    const auto held = std::make_shared<int>();
    for (int i = 0; i < 100; ++i) {
        const auto owner = std::make_shared<int>(i);
        silent.keep([owner = std::weak_ptr(owner)] { return !owner.expired(); }, [held] {});
    }
    // One use is held itself, the other the copy in the hundredth listener, whose owner died after
    // the last call to keep.
    EXPECT_EQ(held.use_count(), 2) << "only the last listener is left";
}

TEST(Signal, ListenersMayComeAndGoWhileItIsEmitted)
{
    Heard heard;
    Subscription later;
    Subscription added;
    // This listener runs first and ends later before its turn, so later never hears 1. The
    // listener added during the first emit has to wait for the second.
    const Subscription ender = heard.signal.subscribe([&](int value) {
        heard.calls.push_back("ender " + std::to_string(value));
        later.end();
        if (value == 1)
            added = heard.signal.subscribe(heard.as("added"));
    });
    Subscription self;
    // Declared before it is assigned, because the listener refers to it and ends itself while it
    // is being called.
    self = heard.signal.subscribe([&](int value) {
        heard.calls.push_back("self " + std::to_string(value));
        self.end();
    });
    later = heard.signal.subscribe(heard.as("later"));

    heard.signal.emit(1);
    heard.signal.emit(2);
    EXPECT_THAT(heard.calls, ElementsAre("ender 1", "self 1", "ender 2", "added 2"));
    EXPECT_EQ(heard.signal.listenerCount(), 2u);
}

TEST(Signal, ACopyStartsDeafAndAResetKeepsTheListeners)
{
    struct Manager {
        // Assigning a fresh Manager resets value to 0, yet the listeners of changed must stay.
        void init() { *this = {}; }
        int value = 0;
        Signal<> changed;
    };
    Manager manager;
    int heard = 0;
    const Subscription subscription = manager.changed.subscribe([&heard] { ++heard; });
    manager.value = 5;
    manager.init();
    manager.changed.emit();

    Manager copy = manager;
    copy.changed.emit();
    EXPECT_EQ(manager.value, 0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(copy.changed.listenerCount(), 0u);
}

using ListeningNode = SceneFixture;

TEST_F(ListeningNode, HearsWhileInTheSceneAndIsDroppedWithItsNode)
{
    Heard heard;
    engine::Ref<engine::Node> node = new engine::Node;
    listen(heard.signal, node.get(), [&heard](int value) { heard.calls.push_back("node " + std::to_string(value)); });

    heard.signal.emit(1);
    scene().addChild(node.get());
    mScreen.step();
    heard.signal.emit(2);
    node->removeFromParent();
    heard.signal.emit(3);
    // 1 came before the node entered the scene and 3 after it had left.
    EXPECT_THAT(heard.calls, ElementsAre("node 2"));
    EXPECT_EQ(heard.signal.listenerCount(), 1u) << "the node is still held";

    const engine::WeakRef<engine::Node> gone = node.get();
    node = nullptr;
    mScreen.step();
    ASSERT_FALSE(gone);
    // The node is gone, so this emit calls nobody and drops the listener left over.
    heard.signal.emit(4);
    EXPECT_EQ(heard.signal.listenerCount(), 0u);
    EXPECT_THAT(heard.calls, ElementsAre("node 2"));
}
