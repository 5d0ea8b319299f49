/*
 * Tests a single stack of chips with its amount, and the node that lifts such amounts above other
 * things in the room. A stack can take new data at once with updateData() or grow towards it with
 * updateDataActive(), and the tests read the pile's height and the label's text between timed
 * waits. The label's height follows the pile, also after StackAmounts has become its parent.
 */
#include "GameRound/GSBetedEffect.h"
#include "GameRound/GSBetedInfoNode.h"
#include "GameRound/StackAmounts.h"
#include "Part/ActiveNumber.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace testing;

namespace {

class BetStackTest : public SceneFixture {
protected:
    GSBetedInfoNode& stack = *scene().addChild(new GSBetedInfoNode(0, 0));

    std::string amountShown() const { return stack.label()->label()->text(); }
    size_t glints() const { return shown<GSBetedEffect>(&stack).size(); }
};

TEST_F(BetStackTest, ShowsThePileAtOnceWithTheAmountAboveIt)
{
    // A count of zero with an amount still shows one chip, so that a small bet is seen. Amounts
    // are cut, not rounded: 9'999'999 reads 9999K, and the next unit starts at 10'000 and at
    // 10'000'000.
    const struct {
        uint64_t chips;
        int64_t amount;
        size_t pile;
        std::string text;
    } cases[] = {
        {0, 0, 0, "0"},
        {0, 5, 1, "5"},
        {3, 9'999, 3, "9999"},
        {7, 10'000, 7, "10K"},
        {2, 9'999'999, 2, "9999K"},
        {1, 10'000'000, 1, "10M"},
        {31, 1'234'567'890, 31, "1234M"},
    };
    for (const auto& c : cases) {
        stack.updateData(c.chips, c.amount);
        EXPECT_EQ(stack.pileHeight(), c.pile) << c.amount;
        EXPECT_EQ(amountShown(), c.text) << c.amount;
        // Six units for each chip above a base of 20, so 31 chips put the amount at 206.
        EXPECT_FLOAT_EQ(stack.label()->position().y, 20 + 6 * float(c.pile)) << c.amount;
    }
}

TEST_F(BetStackTest, GrowsAChipEachTickWhileTheAmountRollsForASecondAtLeast)
{
    stack.updateDataActive(10, 300);
    wait(0.25f);
    EXPECT_THAT(stack.pileHeight(), AllOf(Gt(2u), Lt(8u)));
    // After 0.65 seconds the pile is complete while the number is still rolling; it arrives after
    // one second.
    wait(0.4f);
    EXPECT_EQ(stack.pileHeight(), 10u);
    EXPECT_NE(amountShown(), "300");
    wait(0.5f);
    EXPECT_EQ(amountShown(), "300");

    // Going down is not animated: both pile and amount are right without a wait.
    stack.updateDataActive(3, 100);
    EXPECT_EQ(stack.pileHeight(), 3u);
    EXPECT_EQ(amountShown(), "100");

    // A zero count keeps the pile empty on this path, whatever the amount.
    stack.updateData(0, 0);
    stack.updateDataActive(0, 5);
    wait(1.1f);
    EXPECT_EQ(stack.pileHeight(), 0u);
    EXPECT_EQ(amountShown(), "5");
}

TEST_F(BetStackTest, OnlyAPileOfFourChipsGlitters)
{
    stack.updateData(3, 30);
    // Asked for twice on purpose: once the pile is high enough, a single glint must appear. The
    // wish is remembered, so growing from three chips to four starts it without another call.
    stack.showEffect(true);
    stack.showEffect(true);
    wait(1.2f);
    EXPECT_EQ(glints(), 0u);

    stack.updateData(4, 40);
    wait(0.5f);
    EXPECT_EQ(glints(), 1u);

    stack.showEffect(false);
    wait(1);
    EXPECT_EQ(glints(), 0u);
}

// The room's corner buttons stand between the panel and the raised amounts, which must still read as the piles'.
TEST_F(BetStackTest, ARaisedAmountStandsOverItsPileAndSlidesAndHidesWithThePanel)
{
    auto* panel = scene().addChild(new velk::MyNode);
    auto* raised = panel->addChild(new GSBetedInfoNode(0, 0));
    raised->setPosition({300, 500});
    auto* amounts = scene().addChild(new StackAmounts(panel, std::array{raised}));
    // The label is now a child of amounts, so its position is in that node's space and has to be
    // turned into world space before it is compared with the stack's.
    const auto amountAt = [&] { return amounts->toWorld(raised->label()->position()); };

    raised->updateDataActive(5, 2'500);
    wait(1.1f);
    EXPECT_EQ(raised->label()->parent(), amounts);
    EXPECT_EQ(raised->label()->label()->text(), "2500");
    EXPECT_EQ(amountAt(), raised->toWorld({0, 20 + 6 * 5}));
    EXPECT_THAT(shown<ActiveNumber>(amounts), ElementsAre(raised->label()));

    // Moves the panel and changes the pile together; the label must follow both, though it is no
    // longer below the panel in the tree.
    panel->setPosition({0, -750});
    raised->updateData(2, 700);
    wait(0.1f);
    EXPECT_EQ(amountAt(), raised->toWorld({0, 20 + 6 * 2}));

    panel->setVisible(false);
    wait(0.1f);
    EXPECT_THAT(shown<ActiveNumber>(amounts), IsEmpty());
    panel->setVisible(true);
    wait(0.1f);
    EXPECT_THAT(shown<ActiveNumber>(amounts), SizeIs(1));
}

} // namespace
