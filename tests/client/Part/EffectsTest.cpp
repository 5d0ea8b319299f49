/*
 * Checks the animated numbers and the short-lived effects: the texts a number passes through, how
 * long an effect lives, how many children it makes, and what it does to touches and sounds. Time
 * is moved by wait(), often one frame at a time, so that textsDuring() and childrenMade() can look
 * at every frame. Effects are expected to remove themselves, so they are watched through
 * references that turn false once the node is gone.
 */
#include "Part/ActiveNumber.h"
#include "Part/BigWinLayer.h"
#include "Part/BorderHalo.h"
#include "Part/CoinFly.h"
#include "Part/CoinFlyBezier.h"
#include "Part/FlashShadow.h"
#include "Part/GlowNumber.h"
#include "Part/GoldRain.h"
#include "Part/LaserFences.h"
#include "Part/ResultTimes.h"
#include "Part/RisingScore.h"
#include "Part/WinJp.h"
#include "Part/WinPrize.h"
#include "support/SceneFixture.h"
#include "velk_engine2dx/Kit.h"

using namespace testing;

namespace {

const LabelAtlasInfo kDigits{"image_num_num_4.png"};

class EffectsTest : public SceneFixture {
protected:
    /// Every text that the number shows in that time, once each.
    Texts textsDuring(ActiveNumber& number, float seconds)
    {
        // The list starts with the text already on show. A new entry is added only when the text
        // differs from the last one, so many frames with the same number count once.
        Texts texts{number.label()->text()};
        for (float time = 0; time < seconds; time += Screen::kFrameSeconds) {
            wait(Screen::kFrameSeconds);
            if (number.label()->text() != texts.back())
                texts.push_back(number.label()->text());
        }
        return texts;
    }

    /// How many children the node gets until it is gone or that time is over.
    size_t childrenMade(const WeakRef<Node>& node, float seconds)
    {
        size_t made = 0;
        // The node is tested before its children are touched, as it may have removed itself during
        // the wait.
        for (float time = 0; node && time < seconds; time += Screen::kFrameSeconds) {
            for (Node* child : node->children()) {
                // Only a child without a name is counted, and it is given one right away, so that
                // it is not counted again in the next frame.
                made += child->name().empty();
                child->setName("counted");
            }
            wait(Screen::kFrameSeconds);
        }
        return made;
    }
};

TEST_F(EffectsTest, TheShortFormCutsAndNeverRounds)
{
    auto number = show(new ActiveNumber(LabelSystemInfo{}, 0, 0));
    number->enableShort(true);
    // The cut is a whole division: 10,999 / 1000 gives 10K. Numbers below 10,000 stay whole, M
    // begins at 10,000,000, so 9,999,999 is still 9999K, and negative numbers are not shortened at
    // all.
    const std::pair<int64_t, const char*> cases[] = {{9'999, "9999"},      {10'999, "10K"},
                                                     {9'999'999, "9999K"}, {10'000'000, "10M"},
                                                     {-25'000, "-25000"},  {5'000'000'000, "5000M"}};
    for (const auto& [value, text] : cases) {
        number->setNumber(value, false);
        EXPECT_EQ(number->label()->text(), text);
    }
}

TEST_F(EffectsTest, ANumberThatIsTooLongIsSqueezedUntilItIsShorter)
{
    auto number = show(new ActiveNumber(kDigits, 1'234'567, 6));
    // Seven digits in room for six give a horizontal scale of 6/7. The height stays, and six
    // digits bring the scale back to 1.
    EXPECT_FLOAT_EQ(number->label()->scaleX(), 6.0f / 7);
    EXPECT_EQ(number->label()->scaleY(), 1);
    number->setNumber(123'456, false);
    EXPECT_EQ(number->label()->scaleX(), 1);
}

TEST_F(EffectsTest, ARollTakesEvenStepsOfAtLeastOne)
{
    // A roll of 0.2 seconds takes four steps, one every 0.05 seconds. At that pace one second has
    // 20 steps, and a way of 3 would give 0.15 a step, so the step is raised to 1 and the roll
    // ends early. With no time at all the number jumps.
    const struct {
        int64_t from, to;
        float seconds;
        Texts texts;
    } cases[] = {
        {0, 1000, 0.2f, {"0", "250", "500", "750", "1000"}},
        {1000, 0, 0.2f, {"1000", "750", "500", "250", "0"}},
        {100, 103, 1, {"100", "101", "102", "103"}},
        {5, 900, 0, {"5", "900"}},
    };
    for (const auto& c : cases) {
        auto number = show(new ActiveNumber(kDigits, c.from, 0));
        number->setNumberActive(c.to, c.seconds, false);
        EXPECT_EQ(textsDuring(*number, 0.5f), c.texts);
    }
}

TEST_F(EffectsTest, SettingANumberEndsItsRoll)
{
    auto number = show(new ActiveNumber(kDigits, 0, 0));
    number->setNumberActive(1000, 1, false);
    wait(0.2f);
    // The roll still has 0.8 seconds to go. If it went on, other texts would follow the 7.
    number->setNumber(7, false);
    EXPECT_THAT(textsDuring(*number, 1), ElementsAre("7"));
}

TEST_F(EffectsTest, AGlowReplacesTheOneBeforeAndLeavesTheNumberFitted)
{
    auto number = show(new GlowNumber(kDigits, 0));
    number->setMaxWidth(160);
    number->setNumber(1, true);
    wait(0.2f);
    // The second glow starts while the first is still visible, so a single sprite means that the
    // old one was removed.
    number->setNumber(123'456'789, true);
    EXPECT_THAT(shown<Sprite>(number), SizeIs(1));

    wait(1);
    EXPECT_THAT(shown<Sprite>(number), IsEmpty());
    // The glow must leave the label at the scale that fits 160, not at its natural size.
    EXPECT_NEAR(number->label()->boundingBox().width, 160, 0.01);
}

TEST_F(EffectsTest, EffectsRemoveThemselvesOnTime)
{
    // The table holds functions rather than nodes, so that each effect is made only when its turn
    // comes and its time starts then.
    const struct {
        std::function<Node*()> make;
        float seconds;
    } cases[] = {
        {[] { return new CoinFly(Vec2(), Vec2(9, 9), 1); }, 0.6f},
        {[] { return new CoinFlyMulti(Vec2(), Vec2(9, 9), 5, 1, 0.5f); }, 1.75f},
        {[] { return new CoinFlyBezier(Vec2(0, 400), Vec2(100, 0), 0.3f); }, 1.5f},
        {[] { return new RisingScore(10, 0.5f, Vec2(), Vec2()); }, 2.4f},
        {[] { return new BigWinLayer(7, 10); }, 3.5f},
        {[] { return new WinPrize(1); }, 2.75f},
        {[] { return new WinJp(10, 2); }, 2},
        {[] { return new BorderHalo(Size(90, 90), 0.5f, 3); }, 2},
        {[] { return new LaserFences(1.3f); }, 1.3f},
        {[] { return new FlashShadow(Vec2(), Vec2()); }, 1},
        {[] { return new FlashShadowUpDown(Vec2(), Vec2()); }, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto effect = show(c.make());
        // Each effect must still be there 0.1 seconds before its time and be gone 0.15 seconds
        // after it.
        wait(c.seconds - 0.1f);
        EXPECT_TRUE(effect);
        wait(0.25f);
        EXPECT_FALSE(effect);
    }
}

TEST_F(EffectsTest, AMultiplierStaysUntilItIsRemoved)
{
    auto times = show(new ResultTimes(25));
    // Longer than any lifetime in the table above.
    wait(5);
    ASSERT_TRUE(times);
    EXPECT_TRUE(showsText("/25"));
}

TEST_F(EffectsTest, StreamsMakeTheirFullNumber)
{
    // One child more than the number asked for is made: 5 gives 6, and 0 still gives 1.
    EXPECT_EQ(childrenMade(show<Node>(new CoinFlyMulti({}, {}, 5, 1, 0)), 5), 6u);
    EXPECT_EQ(childrenMade(show<Node>(new CoinFlyMulti({}, {}, 0, 1, 0)), 5), 1u);
    EXPECT_EQ(childrenMade(show<Node>(new GoldRain), 4), 260u);
    EXPECT_EQ(childrenMade(show<Node>(new LaserFences(4.3f)), 5), 40u);
    EXPECT_EQ(childrenMade(show<Node>(new BorderHalo({90, 90}, 0.5f, 3)), 5), 3u);
}

TEST_F(EffectsTest, AShowerWaitsForItsStartAndCanBeStopped)
{
    auto* shower = new CoinFlyBezierDrop({0, 400}, {0, 0}, 2, 4);
    const auto node = show<Node>(shower);
    EXPECT_EQ(childrenMade(node, 1), 0u);

    shower->reset();
    EXPECT_EQ(childrenMade(node, 6), 42u);

    shower->reset();
    wait(0.5f);
    // After a stop nothing new may come. The four counted below were made in the half second
    // before it, and they still finish and remove themselves.
    shower->stop();
    EXPECT_EQ(childrenMade(node, 2), 4u);
    EXPECT_EQ(shower->childCount(), 0u);
}

TEST_F(EffectsTest, CelebrationsKeepTouchesFromWhatLiesBeneath)
{
    AddOneByOneTouch(show(new velk::MyNode), true, [this](const Touch&) {
        mEvents.push_back("touched");
        return true;
    });
    // Both nodes are made before the first is shown, so the list holds references that keep the
    // second alive until its turn.
    for (Node* celebration : std::initializer_list<engine::Ref<Node>>{new BigWinLayer(0, 10), new WinPrize(2)}) {
        show(celebration);
        tap({20, 20});
        EXPECT_TRUE(celebration->isRunning());
        celebration->removeFromParent();
    }
    EXPECT_THAT(mEvents, IsEmpty());
    // With both celebrations gone the same tap arrives, which proves that the listener was working
    // all along.
    tap({20, 20});
    EXPECT_THAT(mEvents, ElementsAre("touched"));
}

TEST_F(EffectsTest, TheJackpotBellStopsWhenThePlayerLeavesEarly)
{
    auto jackpot = show(new WinJp(9000, 5));
    wait(3.2f);
    EXPECT_TRUE(showsText("9000"));
    EXPECT_THAT(sounds(), ElementsAre("sound_bell.mp3"));
    // Removing the node must also end the bell it started, well before its own end would do so.
    jackpot->removeFromParent();
    EXPECT_THAT(sounds(), IsEmpty());
}

} // namespace
