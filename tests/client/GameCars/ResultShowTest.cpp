/*
 * Tests the wheel and the pieces of its result show on their own, without the table layer around
 * them. A result reaches the wheel through the shared GCDataMng, and stateOfResult() then starts
 * the show; callbacks made by note() write their names into mEvents, which is how a test learns
 * that a show opened, closed or ended. Since the events pile up, a test that waits for several of
 * them clears the list in between. The second fixture leaves the open-bet hint unanswered to
 * follow it through shows and betting phases.
 */
#include "Config/TextMng.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarWin.h"
#include "GameCars/GCCarWinEx.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCRound.h"
#include "GameCars/GCRoundLight.h"
#include "GameCars/GCWinSpecial.h"
#include "GameCars/GCWinSpecialLit.h"
#include "Part/GuidSetting.h"
#include "engine/Camera.h"
#include "support/SceneFixture.h"

using namespace testing;
using namespace engine;

namespace {

class ResultShowTest : public SceneFixture {
protected:
    ResultShowTest()
    {
        // An open hint would lie over the wheel, so it is marked as answered before any wheel is
        // made.
        GuidSetting::Get()->close(GuidSetting::WhereOpenBet);
        // The pay table sits in the shared data and must be there before a wheel shows the pay of
        // an area.
        GCDataMng::Get()->payTable = CarPlaying::Common::getPayTable(0);
        stage().setProjection(Projection::Perspective);
        scene().addChild(GCCarShow::makeCamera());
    }

    /// Seconds until the callback has noted "closed", or -1 when it has not within that time.
    float secondsUntilClosed(float most)
    {
        // Looks before it waits, so an event that is already there gives 0. Any event ends the
        // loop, whatever its name, which is why mEvents must be empty at the start.
        for (float time = 0; time < most; time += Screen::kFrameSeconds) {
            if (!mEvents.empty())
                return time;
            wait(Screen::kFrameSeconds);
        }
        // Lies outside the tolerance of every expected time, so a show that never closes fails the
        // comparison.
        return -1;
    }

    /// A wheel that shows the result and tells when it has ended.
    GCRound* wheelShowing(CarPlaying::Result result)
    {
        // Of the three callbacks the second reports the end of a show; the first, unused here,
        // asks for the bet panel.
        auto* round = scene().addChild(new GCRound({}, note("ended"), {}));
        wait(0.1f);
        // stateOfResult() takes no argument and works from the shared data, so the result has to
        // be stored first.
        GCDataMng::Get()->result = std::move(result);
        round->stateOfResult();
        return round;
    }

    /// The ring positions of the lamps that stand in their places.
    static std::vector<int> lampsOnTheRing(GCRound* round)
    {
        std::vector<int> positions;
        for (const GCRoundLight* lamp : shown<GCRoundLight>(round)) {
            // An exact comparison: a lamp that has flown out, or is still on its way back, does
            // not count.
            if (lamp->position() == GCRoundLight::ringPlace(lamp->ringPosition()))
                positions.push_back(lamp->ringPosition());
        }
        return positions;
    }
};

TEST_F(ResultShowTest, ASpecialShowsItsNumberAsAMultiplierOrACount)
{
    // Types 4 and 7 write the value behind a slash, 5 and 6 write it bare. Types 0 and 2 give an
    // empty text even though a value of 9 is passed.
    const struct {
        int type, value;
        const char* text;
    } cases[] = {{4, 5, "/5"}, {6, 7, "7"}, {5, 9, "9"}, {3, 0, ""}, {0, 9, ""}, {2, 9, ""}, {7, 20, "/20"}};
    for (const auto& c : cases)
        EXPECT_EQ(GCWinSpecial::numberText(c.type, c.value), c.text) << c.type << " " << c.value;
}

TEST_F(ResultShowTest, AShowClosesAfterItsTitleAndItsNumber)
{
    scene().addChild(new GCWinSpecial(3, 0, note("closed")));
    // The title alone takes 2.5 s. The second show has a number to bring as well and lasts 0.6 s
    // longer.
    EXPECT_NEAR(secondsUntilClosed(5), 2.5f, 0.05f);
    mEvents.clear();
    scene().addChild(new GCWinSpecial(4, 5, note("closed")));
    EXPECT_NEAR(secondsUntilClosed(5), 3.1f, 0.05f);
}

TEST_F(ResultShowTest, AShowWithoutACallbackOrOfAnUnknownTypeStillGoes)
{
    // Both nodes are expected to remove themselves. A weak reference turns false when that
    // happens, where a plain pointer would be left dangling.
    WeakRef<Node> silent = scene().addChild(new GCWinSpecial(1, 0, {}));
    WeakRef<Node> unknown = scene().addChild(new GCWinSpecial(9, 0, note("closed")));
    wait(3);
    EXPECT_FALSE(silent);
    EXPECT_FALSE(unknown);
    // One event for two shows: the first had no callback to call, and the unknown type still
    // reports that it closed, so whoever waits for it can go on.
    EXPECT_THAT(mEvents, ElementsAre("closed"));
}

TEST_F(ResultShowTest, AWiderNumberPutsTheBadgeFurtherLeft)
{
    auto* narrow = scene().addChild(new GCWinSpecialLit(4, 2));
    auto* wide = scene().addChild(new GCWinSpecialLit(4, 200));
    // Type 1 carries no number, so its 200 is ignored and its badge stands furthest to the right
    // of the three.
    auto* none = scene().addChild(new GCWinSpecialLit(1, 200));
    wait(2.1f);
    EXPECT_EQ(narrow->position().y, 204);
    EXPECT_LT(wide->position().x, narrow->position().x);
    EXPECT_GT(none->position().x, narrow->position().x);
}

TEST_F(ResultShowTest, EveryKindStopsTheLightWhereTheServerDrewAndEndsItsShowOnce)
{
    // The light ends on the last stop of a result. The scatter over 3, 11 and 20 ends at 20; the
    // train of 4 from 22 passes 23 and 0 and ends at 1, since the ring has 24 places. The two
    // kinds that carry no position end at 0.
    const struct {
        CarPlaying::Result result;
        int light;
    } cases[] = {
        {{CarPlaying::kSingle, {10}, 0}, 10},   {{CarPlaying::kSingle, {3}, 20}, 3},
        {{CarPlaying::kOneCar, {7}, 0}, 7},     {{CarPlaying::kOneColor, {20}, 0}, 20},
        {{CarPlaying::kAllAtValue, {}, 10}, 0}, {{CarPlaying::kScatter, {3, 11, 20}, 0}, 20},
        {{CarPlaying::kTrain, {22}, 4}, 1},     {{CarPlaying::kAllAtPay, {}, 0}, 0},
    };
    for (const auto& c : cases) {
        mEvents.clear();
        GCRound* round = wheelShowing(c.result);
        float seconds = 0;
        // Gives up after 60 s, so a show that never ends fails the check below instead of hanging
        // the test.
        while (mEvents.empty() && seconds < 60) {
            wait(0.5f);
            seconds += 0.5f;
        }
        EXPECT_THAT(mEvents, ElementsAre("ended")) << c.result.kind;
        EXPECT_EQ(round->lightPosition(), c.light) << c.result.kind;
        // Time for a second "ended" or a leftover badge to turn up.
        wait(6);
        EXPECT_THAT(mEvents, ElementsAre("ended")) << c.result.kind;
        EXPECT_TRUE(shown<GCWinSpecialLit>().empty()) << c.result.kind;
        round->removeFromParent();
    }
}

TEST_F(ResultShowTest, ASingleStopShowsItsBonusOrElseThePayOfItsArea)
{
    // The expected text is looked up from the table through the area of position 10, so the test
    // holds when the pays change. A bonus of 20 takes the place of that pay.
    const int pay = GCDataMng::Get()->payTable[size_t(CarPlaying::areaAt(10))];
    const std::pair<CarPlaying::Result, std::string> cases[] = {
        {{CarPlaying::kSingle, {10}, 0}, "/" + std::to_string(pay)}, {{CarPlaying::kSingle, {10}, 20}, "/20"}};
    for (const auto& [result, text] : cases) {
        GCRound* round = wheelShowing(result);
        for (float time = 0; shown<GCCarWin>().empty() && time < 40; time += 0.1f)
            wait(0.1f);
        wait(0.2f);
        EXPECT_TRUE(showsText(text)) << text;
        round->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(ResultShowTest, OnlyATouchOnTheBoardOpensTheBetPanel)
{
    // Here the first callback is set, the one for a touch on the board.
    scene().addChild(new GCRound(note("open"), {}, {}));
    wait(0.1f);
    tap({50, 300});
    EXPECT_THAT(mEvents, IsEmpty());
    tap({667, 400});
    EXPECT_THAT(mEvents, ElementsAre("open"));
}

TEST_F(ResultShowTest, ATrainKeepsItsCarsOnTheRingRoundTheEnd)
{
    GCRound* round = wheelShowing({CarPlaying::kTrain, {22}, 4});
    for (float time = 0; shown<GCCarWinEx>().empty() && time < 40; time += 0.1f)
        wait(0.1f);
    wait(0.6f);
    // The other lamps have left their places; the four of the train remain, counted from 22 across
    // the seam between 23 and 0.
    EXPECT_THAT(lampsOnTheRing(round), UnorderedElementsAre(22, 23, 0, 1));
}

TEST_F(ResultShowTest, ABettingPhaseCutsTheShowOffAndPutsTheLampsBack)
{
    GCRound* round = wheelShowing({CarPlaying::kOneCar, {7}, 0});
    // Waits for the first lamp to leave its place, so that the betting phase really breaks into a
    // running show.
    for (float time = 0; lampsOnTheRing(round).size() == CarPlaying::kRingSize && time < 40; time += 0.1f)
        wait(0.1f);
    round->stateOfBet();
    wait(1);
    EXPECT_EQ(lampsOnTheRing(round).size(), size_t(CarPlaying::kRingSize));
    EXPECT_TRUE(shown<GCWinSpecialLit>().empty());
    wait(10);
    // The show that was cut off must not report its end later, or the table would act on a round
    // that is already over.
    EXPECT_THAT(mEvents, IsEmpty());
}

/// A new player's wheel, whose open-bet hint has not been answered.
class WheelHintTest : public SceneFixture {
protected:
    // The same stage as for the other wheel tests, except that the open-bet hint is not closed.
    WheelHintTest()
    {
        GCDataMng::Get()->payTable = CarPlaying::Common::getPayTable(0);
        stage().setProjection(Projection::Perspective);
        scene().addChild(GCCarShow::makeCamera());
    }

    static bool hints() { return showsText(TextMng::get("BeginnerGuidOpenBet")); }
};

TEST_F(WheelHintTest, TheOpenBetHintMakesWayForEveryShowUntilItIsAnswered)
{
    auto* round = scene().addChild(new GCRound({}, {}, {}));
    wait(0.1f);
    EXPECT_TRUE(hints());
    // Two turns, because the hint has to come back after every show and not just after the first.
    for (int turn = 0; turn < 2; ++turn) {
        GCDataMng::Get()->result = {CarPlaying::kSingle, {10}, 0};
        round->stateOfResult();
        wait(1);
        EXPECT_FALSE(hints()) << "over the wheel's show " << turn;
        round->stateOfBet();
        wait(0.1f);
        EXPECT_TRUE(hints()) << "at betting " << turn;
    }
    tapText(TextMng::get("Okay"));
    // A fresh betting phase is what brought the hint back before; after the answer it no longer
    // does.
    round->stateOfBet();
    wait(0.1f);
    EXPECT_FALSE(hints());
    EXPECT_FALSE(GuidSetting::Get()->needShow(GuidSetting::WhereOpenBet));
}

} // namespace
