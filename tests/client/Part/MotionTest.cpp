/*
 * Runs engine actions on a bare node and checks its rotation, scale and position after chosen
 * times or frames, including two actions running at once.
 */
#include "Part/ShakeAction.h"
#include "Part/SimpleAction.h"
#include "engine/Actions.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

using Motion = StageTest;

TEST_F(Motion, RockingAndGrowingEndTrue)
{
    Node* node = scene->addChild(new Node);
    node->run(spawn(SimpleAction::Rock(10, 1), SimpleAction::GrowUp(2, 1)));
    wait(0.4f);
    EXPECT_NEAR(node->rotation(), -8, 0.01f);
    wait(0.6f);
    EXPECT_NEAR(node->rotation(), 0, 0.01f);
    EXPECT_FLOAT_EQ(node->scaleX(), 2);
    EXPECT_FLOAT_EQ(node->scaleY(), 2);
}

TEST_F(Motion, AShakeKeepsItsRateAndPutsAMovingNodeBack)
{
    Node* node = scene->addChild(new Node);
    node->run(ShakeAction::create(1, {10, 0}, 4));
    node->run(moveBy(1, {0, 50}));
    std::set<float> offsets;
    for (int i = 0; i < 29; ++i) {
        frame();
        offsets.insert(std::round(node->position().x * 1000));
        // The one-second shake ends on the 30th frame, so its 4 steps last 7.5 frames each: the
        // bound is 10 for 7 frames, 7.5 from the 8th, then 5 and 2.5.
        EXPECT_LE(std::abs(node->position().x), 10 * (1 - std::floor((i + 1) / 7.5f) / 4));
    }
    EXPECT_LE(offsets.size(), 4u);
    EXPECT_GE(offsets.size(), 2u);
    frame();
    EXPECT_LT(node->position().distanceTo({0, 50}), 0.001f);
}

} // namespace
