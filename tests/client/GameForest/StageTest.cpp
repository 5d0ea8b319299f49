/*
 * Plays forest rounds on the game's data manager and stage, moves time on by hand and compares
 * what stands on the screen at set moments. The fixture opens betting in a one-room game and
 * builds the stage. A test then moves the round on through the data manager and tells the stage
 * when to show colours, show a result or end the turn. Callbacks leave named notes, which the
 * tests count to learn when a show has ended. The waits within a test add up to a timeline, so
 * changing one shifts the checks after it.
 */
#include "Data/GameMng.h"
#include "Debuger.h"
#include "GameForest/FPBG.h"
#include "GameForest/FPBeast.h"
#include "GameForest/FPBeastHD.h"
#include "GameForest/FPCameraTo.h"
#include "GameForest/FPDataMng.h"
#include "GameForest/FPHouse.h"
#include "GameForest/FPLightning.h"
#include "GameForest/FPLights.h"
#include "GameForest/FPMiddlePointer.h"
#include "GameForest/FPOnShow.h"
#include "GameForest/FPOuterRider.h"
#include "GameForest/FPRotRateAction.h"
#include "GameForest/FPWinSpecial.h"
#include "GameLayerBase.h"
#include "Part/GuidSetting.h"
#include "Part/ResultTimes.h"
#include "engine/Sprite.h"
#include "support/SceneFixture.h"
#include "velk/Exception.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace testing;

namespace {

constexpr uint32_t kSeed = 4242;
constexpr int kPayType = 0;
/// From the start of the spin to the call at the end of the result show.
constexpr float kShowSeconds = 25.8f;

// std::fmod keeps the sign of its first argument, so a backward turn needs a whole turn added:
// -1500 leaves -60, which becomes 300.
float degreesModulo360(float angle)
{
    const float rest = std::fmod(angle, 360.0f);
    return rest < 0 ? rest + 360 : rest;
}

TEST(ForestSpin, ItSpeedsUpHoldsAndSlowsToRestExactlyOnItsAngle)
{
    constexpr float kTotal = -900;
    // The samples fit a speed that rises evenly to b in the first quarter, holds in the second,
    // falls to a quarter of b in the third and to zero in the last. These stages cover 1/8, 1/4,
    // 5/32 and 1/32 of b, together 9/16, so b is 16/9 of the total. For -900 that is -1600, and
    // the samples are 0, -200, -600, -850 and -900.
    constexpr float b = kTotal * 16 / 9;
    const struct {
        float t, turned;
    } cases[] = {{0, 0}, {0.25f, 0.125f * b}, {0.5f, 0.375f * b}, {0.75f, kTotal - 0.03125f * b}, {1, kTotal}};
    for (const auto& c : cases)
        EXPECT_NEAR(FPRotRateAction::turnedAt(c.t, kTotal), c.turned, 0.01f) << c.t;
    // No jump where the stages meet.
    for (const float joint : {0.25f, 0.5f, 0.75f})
        EXPECT_NEAR(FPRotRateAction::turnedAt(joint - 1e-4f, kTotal), FPRotRateAction::turnedAt(joint, kTotal), 0.5f);
}

TEST(ForestSpin, ASpinMakesFourToSixTurnsAndEndsOnItsTarget)
{
    const struct {
        float angle, within;
    } turns[] = {{725, 5}, {-725, -5}, {359.5f, 359.5f}, {720, 0}, {-15, -15}};
    for (const auto& c : turns)
        EXPECT_FLOAT_EQ(FPRotRateAction::withinOneTurn(c.angle), c.within) << c.angle;

    for (const float start : {0.0f, 75.0f, -300.0f})
        for (const float target : {0.0f, 75.0f, -60.0f})
            for (const bool forwards : {true, false}) {
                // The number of turns may be four, five or six, so the test takes off the way to
                // the target and checks the remainder. From 75 to -60 the way is -135: backwards
                // the spin is -1575, -1935 or -2295, forwards 1305, 1665 or 2025.
                const float spin = FPRotRateAction::spinTo(start, target, forwards);
                // Whole turns, beyond the way from the start to the target.
                const float turns = (spin - (target - start)) / 360 * (forwards ? 1 : -1);
                EXPECT_THAT(turns, AnyOf(FloatEq(4), FloatEq(5), FloatEq(6))) << start << " to " << target;
                EXPECT_EQ(spin > 0, forwards);
            }
}

TEST(ForestCamera, AGlideRunsOnACameraAlone)
{
    auto* node = new engine::Node;
    engine::Ref<engine::Node> keep(node);
    engine::Action glide = FPCameraTo(1, {0, 38.5f, 63.5f}, {0, 3, 0}, {0, 8.4f, 0});
    engine::ActionContext context{*node};
    EXPECT_THROW(glide.state().start(context), velk::Exception);
}

/// A forest room whose round is betting, with the stage on the game layer as the main layer holds it.
class ForestStage : public SceneFixture {
protected:
    // The room list is filled before init(0), and betting is open before FPHouse is built, so the
    // stage starts out with a room and a running round.
    explicit ForestStage(float designWidth = kMinDesignWidth) : SceneFixture(designWidth)
    {
        mHub.games().initGame();
        CRoundRoom room;
        room.chips = {100, 500, 1000};
        room.betLimit = 100'000;
        mHub.games().getForestGame()->rooms = {{room}};
        mGame.init(0);
        mGame.histories.clear();
        GuidSetting::Get()->close(GuidSetting::WhereOpenBet);
        mGame.stateToBeginBet(kBettingSeconds);

        auto* layer = new GameLayerBase;
        scene().replaceGame(layer, engine::Projection::Perspective);
        mStage = layer->addChild(new FPHouse(note("bet panel"), note("result shown")));
        mScreen.step();
    }

    // The debug value lives in a shared object and would outlast the fixture. Clearing it here
    // also covers a failed ASSERT that leaves a test in the middle of its cases.
    ~ForestStage() override { Debuger::Get()->mForestSpecial = 0; }

    // Takes the first direct child of the stage that is a T or derives from it. A missing piece
    // throws, so the test fails there instead of going on with a null reference.
    template <typename T>
    T& piece() const
    {
        for (engine::Node* child : mStage->children())
            if (auto* found = dynamic_cast<T*>(child))
                return *found;
        throw std::logic_error("no such piece");
    }

    /// This round's colours and pays are known, and the result phase draws lamp and position with the kind.
    void playRound(int kind, int lamp, int position, bool confirmed = true)
    {
        // The steps keep the order of a round: colours, closed betting, confirmation, and the
        // drawn result once the result phase is open. A test that plays several rounds from open
        // betting calls stateToBeginBet() before this.
        mGame.beginGame(kSeed, kPayType);
        mGame.stateToWait(kClosingSeconds);
        // Left out, the round stays unevaluated, and runResult() is then expected to show nothing
        // and to skip its callback.
        if (confirmed)
            mGame.confirmBets();
        mGame.stateToResult(kResultSeconds);
        mGame.endGame(FPPlaying::makeResultWord(kind, lamp, position));
    }

    // Names are compared whole, so the event must match its note() exactly. A misspelt one counts
    // 0 and would satisfy a check that nothing happened.
    int count(const std::string& event) const { return int(std::ranges::count(mEvents, event)); }

    static constexpr int kBettingSeconds = 35;
    static constexpr int kClosingSeconds = 3;
    static constexpr int kResultSeconds = 40;

    FPDataMng& mGame = *FPDataMng::Get();
    FPHouse* mStage = nullptr;
};

TEST_F(ForestStage, TheLampsWaitForTheRoundsColoursAndLightOneAFrame)
{
    mStage->beginGame(note("colours shown"));
    wait(1);
    FPLights& lamps = piece<FPLights>();
    for (int lamp = 0; lamp < FPPlaying::kRingSize; ++lamp)
        ASSERT_EQ(lamps.lookOf(lamp), FPLights::kUnlit) << lamp;

    mGame.beginGame(kSeed, kPayType);
    // Three frames light lamps 0 and 23 but not yet 22, so the lighting starts at 0 and goes round
    // the ring downwards.
    wait(3 * Screen::kFrameSeconds);
    EXPECT_EQ(lamps.lookOf(0), mGame.colors[0]);
    EXPECT_EQ(lamps.lookOf(23), mGame.colors[23]);
    EXPECT_EQ(lamps.lookOf(22), FPLights::kUnlit);
    wait(0.5f);
    for (int lamp = 0; lamp < FPPlaying::kRingSize; ++lamp)
        EXPECT_EQ(lamps.lookOf(lamp), mGame.colors[size_t(lamp)]) << lamp;
    EXPECT_EQ(count("colours shown"), 0);
}

TEST_F(ForestStage, TheColourShowEndsLaterWhileBetsAreNotYetTaken)
{
    const struct {
        int secondsLeft;
        // Seconds from the end of the lamps' 26 frames to the callback. Each case is checked 0.05
        // s before and after it: with 25 seconds of betting left, no call at 1.95 and one at 2.05.
        float ended;
    } cases[] = {{25, 2.0f}, {20, 0.1f}};
    for (const auto& c : cases) {
        mEvents.clear();
        mGame.stateToBeginBet(c.secondsLeft);
        mGame.beginGame(kSeed, kPayType);
        mStage->beginGame(note("colours shown"));
        wait(26 * Screen::kFrameSeconds + c.ended - 0.05f);
        EXPECT_EQ(count("colours shown"), 0) << c.secondsLeft;
        wait(0.1f);
        EXPECT_EQ(count("colours shown"), 1) << c.secondsLeft;
    }
}

TEST_F(ForestStage, BettingThatClosesBeforeTheColoursAreKnownLeavesTheLampsOut)
{
    mStage->beginGame(note("colours shown"));
    wait(1);
    // The wait for colours has to end with betting, and the callback must still come, or a caller
    // that goes on from it would be stuck. The lamps have no colours to take.
    mGame.stateToWait(kClosingSeconds);
    wait(0.1f);
    EXPECT_EQ(count("colours shown"), 1);
    EXPECT_EQ(piece<FPLights>().lookOf(0), FPLights::kUnlit);
}

TEST_F(ForestStage, TheSpinStopsWithTheDrawnAnimalUnderThePointerBesideItsLamp)
{
    playRound(FPPlaying::kNormal, 5, 9);
    mStage->runResult();
    wait(16.1f);

    // Lamps and ring positions stand 15 degrees apart. Lamp 5 puts the pointer at 75. Beast 9
    // stands at 135 on the ring, so the ring rests at 75 - 135 = -60, which reads as 300. Ring and
    // beast together make 435, which is 75 again.
    EXPECT_NEAR(degreesModulo360(piece<FPMiddlePointer>().rotationY()), 75, 0.01f);
    const FPOuterRider& ring = piece<FPOuterRider>();
    EXPECT_NEAR(degreesModulo360(ring.rotationY()), 300, 0.01f);
    EXPECT_LE(ring.rotationY(), -4 * 360);
    EXPECT_NEAR(degreesModulo360(ring.rotationY() + ring.beast(9)->rotationY()), 75, 0.01f);
    // Ring position 9 holds a rabbit.
    const char* voices[] = {"sound_forest_rabbit_red.mp3", "sound_forest_rabbit_green.mp3",
                            "sound_forest_rabbit_yellow.mp3"};
    // The colour is that of lamp 5, not of ring position 9. Its value is the index, so the voices
    // must stay in the order of the colour values.
    EXPECT_THAT(sounds(), Contains(voices[mGame.colors[5]]));
}

TEST_F(ForestStage, ARoundThatTheRoomDidNotEvaluateShowsNothing)
{
    playRound(FPPlaying::kNormal, 0, 0);
    wait(kShowSeconds + 1);
    playRound(FPPlaying::kDouble, 5, 9, false);
    const float ringAngle = piece<FPOuterRider>().rotationY();
    mEvents.clear();
    mStage->runResult();
    wait(kShowSeconds + 1);
    EXPECT_FLOAT_EQ(piece<FPOuterRider>().rotationY(), ringAngle);
    EXPECT_THAT(shown<FPBeastHD>(), IsEmpty());
    EXPECT_EQ(count("result shown"), 0);
}

TEST_F(ForestStage, EachKindHasItsShowAndTheShowEndsOnTime)
{
    const struct {
        int kind, forced;
        bool special, lightning;
        int closeUps;
        const char* title;
    } cases[] = {
        {FPPlaying::kNormal, 0, false, false, 1, nullptr},
        {FPPlaying::kOneBeast, 0, true, false, 4, "image_game_forest_special_big_3.png"},
        {FPPlaying::kOneColor, 0, true, false, 5, "image_game_forest_special_big_4.png"},
        {FPPlaying::kDouble, 0, true, true, 1, "image_game_forest_special_double.png"},
        // The debug console's value shows a kind's effects on a normal result.
        {FPPlaying::kNormal, FPPlaying::kOneColor, true, false, 5, "image_game_forest_special_big_4.png"},
    };
    for (const auto& c : cases) {
        mEvents.clear();
        Debuger::Get()->mForestSpecial = c.forced;
        mGame.stateToBeginBet(kBettingSeconds);
        playRound(c.kind, 5, 9);
        const int forest = piece<FPBG>().type();
        mStage->runResult();

        // The waits add up from runResult(): 2.3 s for the title show, 4.2 s for the lightning,
        // 20.2 s for the close-ups and the times. The last two bracket the end of the show at 25.7
        // and 25.9 s.
        wait(2.3f);
        EXPECT_EQ(shown<FPWinSpecial>().size(), c.special ? 1u : 0u) << c.kind;
        EXPECT_EQ(piece<FPBG>().type() != forest, c.special) << c.kind;
        // A forced kind takes the place of the drawn one, with 0 for none. A double comes without
        // the alarm.
        const int shownKind = c.forced ? c.forced : c.kind;
        EXPECT_EQ(std::ranges::count(sounds(), "sound_forest_special_alarm.mp3") > 0,
                  c.special && shownKind != FPPlaying::kDouble)
            << c.kind;
        wait(1.9f);
        const std::vector<FPLightning*> lightning = shown<FPLightning>();
        EXPECT_EQ(lightning.size(), c.lightning ? 1u : 0u) << c.kind;
        if (c.lightning) {
            EXPECT_EQ(lightning.front()->strikesShown(), FPLightning::kStrikeCount);
        }

        wait(16);
        EXPECT_EQ(shown<FPBeastHD>().size(), size_t(c.closeUps)) << c.kind;
        ASSERT_EQ(shown<ResultTimes>().size(), 1u) << c.kind;
        const bool titled = std::ranges::any_of(shown<engine::Sprite>(mStage), [&](const engine::Sprite* sprite) {
            return c.title && sprite->frame().texture && sprite->frame().texture->name() == c.title;
        });
        EXPECT_EQ(titled, c.title != nullptr) << c.kind;

        wait(kShowSeconds - 20.2f - 0.1f);
        EXPECT_EQ(count("result shown"), 0) << c.kind;
        wait(0.2f);
        EXPECT_EQ(count("result shown"), 1) << c.kind;
        // The next test finds the close-up gone about 2.6 s after endTurn(), so 3 s keep this
        // case's pieces out of the next case's counts.
        mStage->endTurn({});
        wait(3);
    }
}

TEST_F(ForestStage, EndingTheTurnTidiesTheStage)
{
    playRound(FPPlaying::kOneBeast, 5, 9);
    mStage->runResult();
    wait(kShowSeconds);
    // A weak reference does not keep the close-up alive, so it turns null once the stage has let
    // go of it.
    const engine::WeakRef<FPBeastHD> closeUp = shown<FPBeastHD>().front();
    FPBeast& taken = *piece<FPOuterRider>().beast(9);

    mStage->endTurn(note("turn ended"));
    wait(Screen::kFrameSeconds);
    EXPECT_THAT(shown<ResultTimes>(), IsEmpty());
    wait(1.4f);
    EXPECT_EQ(count("turn ended"), 0);
    wait(0.2f);
    EXPECT_EQ(count("turn ended"), 1);
    for (const engine::Node* part : piece<FPMiddlePointer>().children())
        EXPECT_EQ(part->actionCount(), 0u);
    wait(1);
    EXPECT_EQ(closeUp.get(), nullptr);
    for (engine::Node* model : taken.children())
        EXPECT_EQ(model->opacity(), 255);
}

TEST_F(ForestStage, OnlyATouchOnTheMiddleAsksForTheBetPanel)
{
    for (const engine::Vec2 place : {engine::Vec2(50, 300), engine::Vec2(700, 700)})
        tap(place);
    EXPECT_EQ(count("bet panel"), 0);
    tap({667, 375});
    EXPECT_EQ(count("bet panel"), 1);
}

TEST_F(ForestStage, AnAnimatedFlashShowsEachPaintedColour)
{
    auto* flash = scene().addChild(new FPOnShow(0, true, 6));
    std::set<std::string> pictures;
    // Looking at each frame catches a picture that shows only briefly. The set hands the names
    // back sorted, so the check below also relies on them sorting in colour order.
    for (int frame = 0; frame < 40; ++frame) {
        wait(Screen::kFrameSeconds);
        for (const engine::Sprite* sprite : shown<engine::Sprite>(flash))
            pictures.insert(sprite->frame().texture->name());
    }
    EXPECT_THAT(pictures, ElementsAre(FPOnShow::pictureOf(0), FPOnShow::pictureOf(1), FPOnShow::pictureOf(2)));
    EXPECT_EQ(FPOnShow::pictureOf(0), "image_game_forest_flashlight_1.png");
}

TEST_F(ForestStage, TheSpecialsShowHoldsTouchesAndClosesOnce)
{
    auto* layer = scene().gameLayer();
    layer->addChild(new FPWinSpecial(FPPlaying::kOneBeast, note("closed")), 100);
    wait(0.5f);
    // The same touch opens the bet panel in the test above; here the show lies in front and must
    // take it.
    tap({667, 375});
    EXPECT_EQ(count("bet panel"), 0);
    wait(1.9f);
    EXPECT_EQ(count("closed"), 0);
    wait(0.2f);
    EXPECT_EQ(count("closed"), 1);
    EXPECT_THAT(shown<FPWinSpecial>(), IsEmpty());

    // For kind 7 the callback comes within half a second, not after about 2.5. The count goes on
    // from 1, as mEvents is not cleared.
    layer->addChild(new FPWinSpecial(7, note("closed")));
    wait(0.5f);
    EXPECT_EQ(count("closed"), 2);
}

/// A round of a kind, won by the beast at a ring position.
struct Winner {
    int kind;
    int position;
    std::string name;
};

void PrintTo(const Winner& winner, std::ostream* out)
{
    *out << winner.name;
}

std::vector<Winner> everyKindAndWinner()
{
    const std::pair<int, const char*> kinds[] = {
        {FPPlaying::kNormal, "Normal"}, {FPPlaying::kOneBeast, "OneBeast"}, {FPPlaying::kOneColor, "OneColour"}};
    // A ring position of each beast. The lion's close-up is the heaviest.
    const std::pair<int, const char*> beasts[] = {{2, "Rabbit"}, {1, "Monkey"}, {3, "Panda"}, {0, "Lion"}};
    std::vector<Winner> winners;
    for (const auto& [kind, kindName] : kinds)
        for (const auto& [position, beast] : beasts)
            winners.push_back({kind, position, std::string(kindName) + beast});
    return winners;
}

class ForestCloseUp : public ForestStage, public WithParamInterface<Winner> {
protected:
    // Advances and draws one frame at a time and keeps the highest count, so a peak of a single
    // frame is caught. Rounding gives the nearest number of frames, where a cast could drop one.
    int mostTrianglesOver(float seconds)
    {
        int most = 0;
        for (long frame = std::lround(seconds / Screen::kFrameSeconds); frame > 0; --frame) {
            mClock.advanceSeconds(Screen::kFrameSeconds);
            most = std::max(most, mScreen.drawFrame().triangles);
        }
        return most;
    }
};

TEST_P(ForestCloseUp, AndItsEndKeepToTheFramesTriangles)
{
    // The budget of a frame's models.
    constexpr int kMostTriangles = 42'000;
    constexpr float kBeforeTheCloseUp = 17.7f;
    // Past the glide in and the fades of the close-ups that join the winner.
    constexpr float kCloseUpWatched = 2.3f;
    // Past the glide out and the close-ups' fading away.
    constexpr float kEndWatched = 2.4f;
    playRound(GetParam().kind, 5, GetParam().position);
    mStage->runResult();
    wait(kBeforeTheCloseUp);
    // The close-ups fade in over the whole ring while the camera is still far, then it glides in; the winner fades
    // out as the beast in all three colours fades in.
    EXPECT_LE(mostTrianglesOver(kCloseUpWatched), kMostTriangles);
    // 17.7 and 2.3 s have gone by, so another 5.8 s reach the show's end at 25.8 before the turn
    // ends.
    wait(kShowSeconds - kBeforeTheCloseUp - kCloseUpWatched);
    // The camera glides out, and the close-ups fade away over the ring.
    mStage->endTurn({});
    EXPECT_LE(mostTrianglesOver(kEndWatched), kMostTriangles);
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndWinner, ForestCloseUp, ValuesIn(everyKindAndWinner()),
                         [](const TestParamInfo<Winner>& info) { return info.param.name; });

class WideForestStage : public ForestStage {
protected:
    WideForestStage() : ForestStage(kWidestDesign) {}

    static constexpr float kWidestDesign = 1625;
};

TEST_F(WideForestStage, TheTitleShowStandsOverTheStageAndTheFlashOverTheScreen)
{
    playRound(FPPlaying::kDouble, 5, 9);
    mStage->runResult();
    wait(2.3f);
    const std::vector<FPWinSpecial*> specials = shown<FPWinSpecial>();
    ASSERT_EQ(specials.size(), 1u);
    // The show is laid out around (667, 375). On a design 1625 wide that point must land at 812.5,
    // so the show is shifted by 145.5 to stay centred.
    EXPECT_NEAR(specials.front()->toWorld({667, 375}).x, kWidestDesign / 2, 0.5f);

    wait(15);
    const std::vector<FPOnShow*> flashes = shown<FPOnShow>();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes.front()->toWorld({}), engine::Vec2(0, 0));
}

} // namespace
