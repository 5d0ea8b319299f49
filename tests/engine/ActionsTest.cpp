/*
 * Runs actions on nodes of a test scene and checks where the nodes stand after given times.
 * frame(t) advances by one frame of t seconds and wait(t) by many short ones, which matters
 * because one long frame can span several steps of a sequence. Actions are values: a node gets its
 * own run of each, addressed by the ActionId that run() returns.
 */
#include "engine/Actions.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Actions : StageTest {
    Node* node = scene->addChild(new Node);
};

TEST_F(Actions, MovesThatRunAtOnceAddUp)
{
    node->run(moveBy(1, {100, 0}));
    // The ends add up: (100, 0) from the move, (0, 20) from the jump and (0, 10) from the curve.
    // The jump's height of 50 leaves nothing behind.
    node->run(spawn(jumpBy(0.5f, {0, 20}, 50, 2), bezierBy(1, {{9, 9}, {-9, 40}, {0, 10}})));
    wait(1);
    EXPECT_LT(node->position().distanceTo({100, 30}), 0.01f);
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(Actions, ToActionsReadTheirStartOnEveryPassAndTakeNoShortCut)
{
    // The first pass turns from 0 to 1800 and back by 1000 to 800. The second starts from there,
    // so halfway to 1800 it stands at 1300, and it ends at 800 again.
    node->run(repeat(sequence(rotateTo(1, 1800), rotateBy(0, -1000)), 2));
    frame(0.5f);
    EXPECT_NEAR(node->rotation(), 900, 0.1f);
    frame(1);
    EXPECT_NEAR(node->rotation(), 1300, 0.1f);
    frame(0.5f);
    EXPECT_EQ(node->rotation(), 800);
}

TEST_F(Actions, ALongFrameSkipsNoCall)
{
    node->run(sequence(repeat(sequence(delay(0.1f), call(note("pass"))), 3),
                       spawn(call(note("both")), delay(1), delay(2)), call(note("end"))));
    // The three delays take 0.3 seconds and the spawn as long as its longest part, so the end is
    // due at 2.3.
    frame(2);
    EXPECT_THAT(events, ElementsAre("pass", "pass", "pass", "both"));
    frame(0.3f);
    EXPECT_EQ(events.back(), "end");
}

TEST_F(Actions, OnlyCallsFollowARemoval)
{
    node->run(sequence(delay(0.1f), removeSelf(), call(note("after")), delay(0.1f), call(note("too late"))));
    frame(5);
    EXPECT_THAT(events, ElementsAre("after"));
}

TEST_F(Actions, StoppingLeavesValuesAndAnUnbegunActionDoesNothing)
{
    const ActionId fade = node->run(fadeOut(1));
    node->stopAction(node->run(place({5, 5})));
    frame(0.5f);
    node->stopAction(fade);
    wait(1);
    EXPECT_EQ(node->opacity(), 127);
    EXPECT_EQ(node->position(), Vec2());
}

TEST_F(Actions, TheLastStepIsExactlyOneAndKnowsIt)
{
    struct Probe : IntervalAction {
        std::vector<std::pair<float, bool>>* steps;
        Probe(float duration, decltype(steps) steps) : IntervalAction(duration), steps(steps) {}
        void onStep(Node&, float t) override { steps->emplace_back(t, isDone()); }
    };
    // Zero must still give a step, and 0.11 ends between two frames, so the last step has to be
    // cut to exactly 1.
    for (const float duration : {0.0f, 0.11f}) {
        std::vector<std::pair<float, bool>> steps;
        node->run(Action(Probe(duration, &steps)).eased(ease::elasticOut()));
        wait(1);
        EXPECT_EQ(steps.back(), std::pair(1.0f, true));
        EXPECT_EQ(std::ranges::count(steps, true, &std::pair<float, bool>::second), 1);
    }
}

TEST_F(Actions, AnEasedSpawnOvershootsAndComesBack)
{
    node->run(spawn(scaleTo(1, 2), moveTo(1, {100, 0})).eased(ease::backOut()));
    wait(0.6f);
    EXPECT_GT(node->position().x, 105);
    wait(0.4f);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->scaleX(), 2);
}

TEST_F(Actions, OneValueRunsOnSeveralNodesAtTheirOwnPace)
{
    Node* other = scene->addChild(new Node);
    const Action walk = forever(sequence(moveBy(1, {10, 0}), blink(0, 1)));
    node->run(walk.atSpeed(2));
    other->setActionSpeed(other->run(walk), 0.5f);
    // A pass takes one second, as the blink takes none. At double speed three seconds hold six
    // passes, or 60; at half speed one and a half, or 15.
    wait(3);
    EXPECT_NEAR(node->position().x, 60, 0.01f);
    EXPECT_NEAR(other->position().x, 15, 0.01f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, HoldWhileTheirNodeIsPausedOutsideOrCoveredAndGoOnAfterwards)
{
    Node* child = node->addChild(new Node);
    for (Node* moving : {node, child})
        moving->run(moveBy(1, {100, 0}));
    const auto expectAt = [&](float nodeX, float childX) {
        EXPECT_NEAR(node->position().x, nodeX, 0.01f);
        EXPECT_NEAR(child->position().x, childX, 0.01f);
    };
    frame(0.2f);
    expectAt(20, 20);

    node->pause();
    frame(0.2f);
    expectAt(20, 40);

    node->resume();
    const Ref<Node> keep(node);
    node->detach();
    frame(0.2f);
    expectAt(20, 40);

    scene->addChild(node);
    stage().pushScene(new Scene);
    // Passes no time, so the change of scene is done before the next 0.2 seconds count.
    frame(0);
    frame(0.2f);
    expectAt(20, 40);

    stage().popScene();
    frame(0);
    frame(0.2f);
    expectAt(40, 60);
}

TEST_F(Actions, AnEndlessCallRunsOnceAFrame)
{
    // A call takes no time, so without a limit of one pass a frame this would never return.
    node->run(forever(call(note("x"))));
    wait(1);
    EXPECT_EQ(events.size(), 30u);
}

TEST(Easing, PassesThroughItsKnownPoints)
{
    const struct {
        Easing easing;
        float atQuarter;
    } cases[] = {{ease::in(2), 0.0625f},       {ease::out(2), 0.5f},
                 {ease::inOut(2), 0.125f},     {ease::sineOut(), 0.38268f},
                 {ease::cubicOut(), 0.57813f}, {ease::exponentialOut(), 0.82322f},
                 {ease::backIn(), -0.06414f},  {ease::elasticOut(0.5f), 1.17678f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.easing(0.25f), c.atQuarter, 1e-4f);
        EXPECT_EQ(c.easing(0), 0);
        // Compared exactly, because a bare formula such as 1 - 2^(-10t) would stop at 0.999 here.
        EXPECT_EQ(c.easing(1), 1);
    }
}

} // namespace
