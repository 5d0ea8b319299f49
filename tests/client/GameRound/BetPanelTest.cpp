/*
 * Plays a betting round against the car wheel's panel and reads the outcome from the nodes it
 * draws, the shared model and the recorded events. The model and the panel are driven apart:
 * closeBetting() and showResult() move the model, while openBetting(), stateOfResult() and
 * openResult() make the panel follow it. Taps go through the scene at world positions, and waits
 * let actions run before a check. A second set of tests builds a panel with another layout and its
 * own share of the stacks, to show which behaviour comes from the layout and the overrides.
 */
#include "GameCars/GCBetButton.h"
#include "GameCars/GCBetLayer.h"
#include "GameCars/GCCountdown.h"
#include "GameCars/GCHistory.h"
#include "GameCars/GCSwitchBetButton.h"
#include "Menu/MenuLayer.h"
#include "Menu/MenuStore.h"
#include "Part/ActiveNumber.h"
#include "Part/CoinFly.h"
#include "Part/GlowNumber.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace engine;
using namespace testing;

namespace {

/// The panel's own parts of that class, in the order of drawing.
template <typename T>
std::vector<T*> partsOf(const BetPanel& panel)
{
    // Looks at direct children alone, so a part nested inside another part is not found. Tests
    // that pick one with at(0) or at(1) depend on the order in which the panel draws.
    std::vector<T*> parts;
    for (Node* child : panel.children())
        if (auto* part = dynamic_cast<T*>(child))
            parts.push_back(part);
    return parts;
}

std::vector<uint64_t> piles(const BetPanel& panel)
{
    std::vector<uint64_t> heights;
    for (const GSBetedInfoNode* stack : partsOf<GSBetedInfoNode>(panel))
        heights.push_back(stack->count());
    return heights;
}

/// By area.
std::vector<AreaButton*> areasOf(const BetPanel& panel)
{
    // Sorting makes the area number usable as an index, which skinOf() and tapArea() rely on. The
    // order of drawing need not be the order of areas.
    std::vector<AreaButton*> areas = partsOf<AreaButton>(panel);
    std::ranges::sort(areas, {}, &AreaButton::area);
    return areas;
}

class BetPanelTest : public CarRoomFixture {
protected:
    static constexpr Vec2 kTopStrip{700, 600};

    std::vector<int> lit() const
    {
        // An area counts as lit when its grey cover is hidden; the list comes out in ascending
        // order because areasOf() sorts.
        std::vector<int> areas;
        for (const AreaButton* button : areasOf(panel))
            if (!button->greyCover->isVisible())
                areas.push_back(button->area);
        return areas;
    }

    std::string skinOf(int area) const
    {
        return static_cast<Sprite*>(areasOf(panel)[area]->areaButton->normalImage())->frame().texture->name();
    }

    void tapArea(int area) { tap(areasOf(panel)[area]->areaButton->worldBox().centre()); }

    /// The button that shows that picture.
    static ImageItem& button(const BetPanel& panel, const std::string& image)
    {
        // Buttons are told apart by the picture they show now, so one that changes its picture is
        // found under the new name. The const_cast is there because the search starts from a
        // mutable node. With no match it throws, which ends the test with the picture's name
        // instead of returning a bad reference.
        for (ImageItem* item : shown<ImageItem>(const_cast<BetPanel*>(&panel)))
            if (static_cast<Sprite*>(item->normalImage())->frame().texture->name() == image)
                return *item;
        throw std::runtime_error("no button shows " + image);
    }

    ImageItem& button(const std::string& image) const { return button(panel, image); }

    void tapButton(const std::string& image) { tap(button(image).worldBox().centre()); }

    static bool showsButton(const std::string& image)
    {
        // Searches the whole scene, unlike button(), and answers false instead of throwing, so a
        // test can ask about a picture that may be absent.
        return std::ranges::any_of(shown<ImageItem>(), [&](const ImageItem* item) {
            return static_cast<Sprite*>(item->normalImage())->frame().texture->name() == image;
        });
    }

    static constexpr const char* kClear = "image_game_forest_bet_bt_clear.png";
    static constexpr const char* kAgain = "image_game_forest_bet_bt_again.png";
    static constexpr const char* kAuto = "image_game_forest_bet_bt_auto.png";
    static constexpr const char* kCancelAuto = "image_game_forest_bet_bt_cancelAuto.png";

    // Built with the fixture, after the model has opened betting, so an area can be tapped without
    // calling openBetting() first. A hide request is recorded as "hide" in mEvents.
    GCBetLayer& panel = *build(new GCBetLayer(note("hide")));
};

TEST_F(BetPanelTest, StacksShowTheirShareOfTheLargestBet)
{
    // The largest amount gets 11 chips and the others their share, rounded down: 500 of 1000 gives
    // 5.5, so 5. Small bets do not fill a stack: 25 gives 5 and 40 gives 8, as if measured against
    // 50. The last case has the player's own bet alone, which still raises a stack.
    const struct {
        Rules::AreaAmounts all;
        Rules::AreaAmounts mine;
        std::vector<uint64_t> piles;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {{1000, 500}, {}, {11, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 40}, {0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        mModel.allBets = c.all;
        mModel.myBets = c.mine;
        const int64_t total = panel.countBets();
        EXPECT_THAT(piles(panel), ElementsAreArray(c.piles));
        EXPECT_EQ(total, Rules::sum32(c.all) + Rules::sum32(c.mine));
    }

    // The result's stacks share the largest win, once the lit areas have had their time.
    mModel.allBets = {};
    mModel.myBets = {};
    closeBetting();
    showResult({.kind = CarPlaying::kSingle, .positions = {0}});
    // Set after showResult(), so that the stacks show these amounts and not the wins of the result
    // itself. 300 is the largest and gets 11 chips; 100 gets 11 / 3, rounded down to 3.
    mModel.allWins = {0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
    EXPECT_EQ(panel.openResult(), 0);
    wait(panel.stateOfResult() + 2.3f);
    EXPECT_THAT(piles(panel), ElementsAre(0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3));
}

TEST_F(BetPanelTest, ATapBetsTheChipWhileBettingIsOpen)
{
    panel.openBetting();
    EXPECT_FALSE(button(kClear).isEnabled());
    // The chip is 500 at the start, so the score shown falls from 50'000 to 49'500 as soon as the
    // area is tapped.
    tapArea(5);
    EXPECT_EQ(mModel.myBets[5], 500);
    EXPECT_TRUE(button(kClear).isEnabled());
    EXPECT_EQ(mSelf.getScoreShow(), 49'500);
    EXPECT_THAT(sounds(), Contains("sound_shark_bet.mp3"));

    tapButton(kClear);
    EXPECT_EQ(Rules::sum32(mModel.myBets), 0);
    EXPECT_FALSE(button(kClear).isEnabled());

    // Closes betting in the model alone; the tap must be refused on the model's state, with
    // another sound and no bet.
    closeBetting();
    tapArea(5);
    EXPECT_EQ(mModel.myBets[5], 0);
    EXPECT_THAT(sounds(), Contains("sound_shark_time.mp3"));
}

TEST_F(BetPanelTest, ALongBetWidensItsGround)
{
    // The longer number starts further left, at 68 instead of 94, and its ground is stretched.
    // Going back to a short bet checks that both are reset, not just widened.
    AreaButton& button = *areasOf(panel)[0];
    mModel.myBets[0] = 1'000'000;
    button.updateBet();
    EXPECT_EQ(button.betNumber->position(), (Vec2{68, -20}));
    EXPECT_GT(button.betBg->scaleX(), 1);
    mModel.myBets[0] = 5;
    button.updateBet();
    EXPECT_EQ(button.betNumber->position(), (Vec2{94, -20}));
    EXPECT_EQ(button.betBg->scaleX(), 1);
}

TEST_F(BetPanelTest, AutoBetAgainStopsWhenTheScoreFallsShort)
{
    // Twice the player's 50'000, so repeating last round's bet cannot be paid. The refusal comes
    // when betting opens, not when the button is tapped.
    mModel.lastBets[2] = 100'000;
    tapButton(kAuto);
    EXPECT_TRUE(showsButton(kCancelAuto));
    panel.openBetting();
    EXPECT_TRUE(showsButton(kAuto)) << "too little score switches the automatic bet off";
    EXPECT_EQ(Rules::sum32(mModel.myBets), 0);
    wait(0.1f);
    EXPECT_THAT(shown<MenuStore>(), SizeIs(1)) << "and offers the store";
    // Takes the store away before the second half, which taps the panel again.
    scene().menuLayer()->removeAllChildren();
    panel.closeBetting();

    mModel.beginBet(0, kBettingSeconds);
    // Now the bet can be paid: the automatic bet stays on, and openBetting() places the 1'000
    // without a tap on the area.
    mModel.lastBets[2] = 1'000;
    tapButton(kAuto);
    panel.openBetting();
    EXPECT_TRUE(showsButton(kCancelAuto));
    EXPECT_EQ(mModel.myBets[2], 1'000);
    EXPECT_TRUE(button(kClear).isEnabled());

    // The new pays blink the areas, and one that the automatic bet filled ends lit.
    wait(1.2f);
    EXPECT_EQ(skinOf(2), "image_gs_bet_bt_on2.png");
    EXPECT_EQ(skinOf(3), "image_gs_bet_bt2.png");
    panel.closeBetting();
}

TEST_F(BetPanelTest, TheResultLightsItsAreasOneAfterTheOther)
{
    // The seconds are what stateOfResult() returns for lighting the areas: three areas take one
    // second each, six or twelve take half a second each, and none take no time.
    const struct {
        CarPlaying::Result result;
        std::vector<int> areas;
        float seconds;
    } cases[] = {
        // Position 1 is make 2 in red.
        {{.kind = CarPlaying::kOneCar, .positions = {1}}, {2, 6, 10}, 3},
        {{.kind = CarPlaying::kAllAtValue, .value = 20}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6},
        {{.kind = CarPlaying::kTrain, .positions = {20}, .value = 6}, {0, 3, 4, 7, 10, 11}, 3},
        {{.kind = CarPlaying::kTrain, .positions = {20}, .value = 0}, {}, 0},
    };
    for (const auto& c : cases) {
        // Each case passes model and panel through a new betting phase. The last case, which
        // lights nothing, would fail if lights of the train before it were left over.
        mModel.beginBet(0, kBettingSeconds);
        panel.openBetting();
        panel.closeBetting();
        EXPECT_EQ(panel.stateOfResult(), 0);
        showResult(c.result);
        EXPECT_FLOAT_EQ(panel.stateOfResult(), c.seconds);
        EXPECT_THAT(lit(), ElementsAreArray(c.areas));
    }
}

TEST_F(BetPanelTest, APaidWinGlowsThenSettlesTheScore)
{
    tapArea(3);
    // The bet is confirmed before betting closes, so that the result has a stake of the player's
    // to pay. The win is then read from the model instead of being written out here, and must be
    // above zero for the rest to mean something.
    mModel.confirmBets();
    closeBetting();
    showResult({.kind = CarPlaying::kSingle, .positions = {0}});
    const int64_t win = mModel.myWins[3];
    ASSERT_GT(win, 0);
    const float lights = panel.stateOfResult();
    wait(lights + 0.1f);
    // The score's number, then the win's.
    EXPECT_EQ(partsOf<GlowNumber>(panel).at(1)->value(), uint64_t(win));
    wait(0.8f);
    // The stake left the score at the tap and the win is added after the glow: 50'000 - 500 + win.
    EXPECT_EQ(mSelf.getScoreShow(), 50'000 - 500 + win);
}

TEST_F(BetPanelTest, TheTopStripHidesAShownPanelOnly)
{
    // Left of the strip, so this tap must record nothing; the single "hide" comes from the second
    // tap.
    tap({200, 600});
    tap(kTopStrip);
    EXPECT_THAT(mEvents, ElementsAre("hide"));
    panel.setShowUp(false);
    // Long enough for the panel to slide down by 750. The same tap after that must not ask to hide
    // again, so the list of events stays at one.
    wait(0.3f);
    EXPECT_EQ(panel.position(), (Vec2{0, -750}));
    tap(kTopStrip);
    EXPECT_THAT(mEvents, ElementsAre("hide"));
}

TEST_F(BetPanelTest, CoinsFlyFromTheListWhileThePanelIsUp)
{
    CoinShower& coins = *partsOf<CoinShower>(panel).at(0);
    // One betting phase of the panel, caught just after its first second, when the streams are in
    // the air. The two seconds after closing let them finish before the next phase. The pointers
    // are returned after that wait, so callers use the number of streams and must not look into
    // them.
    const auto streamsOfASecond = [&] {
        panel.openBetting();
        wait(1.02f);
        const std::vector<CoinFlyMulti*> streams = shown<CoinFlyMulti>(&coins);
        panel.closeBetting();
        wait(2);
        return streams;
    };

    addPlayer(11, "Ann");
    addPlayer(12, "Ben");
    for (int i = 0; i < 5; ++i) {
        const std::vector<CoinFlyMulti*> streams = streamsOfASecond();
        ASSERT_EQ(streams.size(), 1u);
    }

    // Brings the added players to 90. The number of streams now varies from round to round within
    // 1 to 30, so twelve rounds are collected in a set and more than one distinct number is
    // expected.
    for (uint32_t uid = 13; uid < 101; ++uid)
        addPlayer(uid, "Guest");
    std::set<size_t> counts;
    for (int i = 0; i < 12; ++i)
        counts.insert(streamsOfASecond().size());
    EXPECT_THAT(counts, Each(AllOf(Ge(1u), Le(30u))));
    EXPECT_GT(counts.size(), 1u);

    panel.setShowUp(false);
    EXPECT_THAT(streamsOfASecond(), IsEmpty());
}

TEST_F(BetPanelTest, TheChipSwitchGoesRound)
{
    std::vector<int64_t> chips;
    for (int i = 0; i < 3; ++i) {
        ChipSwitch& chipSwitch = *partsOf<ChipSwitch>(panel).at(0);
        tap(chipSwitch.worldBox().centre());
        chips.push_back(chipSwitch.chipNumber()->value());
    }
    // The switch starts at 500, so three taps pass 1000 and 100 and come back to it.
    EXPECT_THAT(chips, ElementsAre(1000, 100, 500));
}

/// A wheel that differs from the cars where the other wheels do: a cover shown from the start and low in the panel,
/// a wider strip, bet again from last round, wins shared by their sum, two streams at least, and stacks of its own.
class OtherWheelPanel : public BetPanel {
public:
    static BetPanel::Layout layout()
    {
        BetPanel::Layout layout{
            .names = {"image_game_cars_bet_names.png", {833, 511}},
            .stackPlaceOfArea = {9, 6, 3, 0, 10, 7, 4, 1, 11, 8, 5, 2},
            .betChips = 28,
            .winChips = 28,
            .firstButtonZ = 1,
            .buttonZStep = 0,
            .coinZ = 4,
            .makeBackground = []() -> BetPanelBG* { return new GCBetBG; },
            .makeButton = [](int area, std::function<void()> onBet) -> AreaButton* {
                return new GCBetButton(area, std::move(onBet));
            },
            .makeSwitch = []() -> ChipSwitch* { return new GCSwitchBetButton; },
            .makeCountdown = []() -> RoundCountdown* { return new GCCountdown(0, GCCountdown::kOnPanel, {}); },
            .makeHistory = []() -> RoundHistory* { return new GCHistory; },
            .coverZ = 2,
            .coverShownAtStart = true,
            .stripLeft = 300,
            .stripRight = 1334,
            .againFromLastBets = true,
            .risingZ = 5,
            .winsShareTheirSum = true,
            .fewestListFlights = 2,
        };
        // Places run from left to right, 76 apart: place 0 is at x 392 and place 11 at 392 + 76 *
        // 11 = 1228.
        for (int place = 0; place < Rules::kAreaCount; ++place)
            layout.stackPlaces[place] = {392 + 76 * float(place), 536};
        return layout;
    }

    OtherWheelPanel(const Layout& layout, std::function<void()> hide)
        : BetPanel(layout, *GCDataMng::Get(), std::move(hide))
    {}

protected:
    Lighting resultLighting() const override { return {}; }
    const Rules::AreaAmounts& myWins() const override { return GCDataMng::Get()->myWins; }
    const Rules::AreaAmounts& allWins() const override { return GCDataMng::Get()->allWins; }
    /// Bets that the server has not counted yet are added, not compared.
    StackShare stackShare(bool withMine) const override
    {
        // The top starts at 50, so a wheel with little on it does not show a full stack. The
        // player's amount is added before the top is raised, or a stack could exceed it: 30
        // counted and 40 of one's own give 70, which is then also the top and fills all 28 chips.
        StackShare share{GCDataMng::Get()->allBets, 50};
        for (int area = 0; area < Rules::kAreaCount; ++area) {
            if (withMine)
                share.amounts[area] += GCDataMng::Get()->myBets[area];
            share.top = std::max(share.top, share.amounts[area]);
        }
        return share;
    }
};

class OtherWheelPanelTest : public BetPanelTest {
protected:
    // The base fixture has already built the car panel, and it would take taps and show buttons of
    // its own. After this the member panel must not be used, nor the helpers that read it, such as
    // lit() and tapArea().
    OtherWheelPanelTest() { panel.removeFromParent(); }

    const BetPanel::Layout mLayout = OtherWheelPanel::layout();
};

TEST_F(OtherWheelPanelTest, TheLayoutCarriesWhereTheWheelsDiffer)
{
    // Set before the panel is built, because the again button is checked straight after.
    mModel.lastBets[3] = 100;
    auto& other = *build(new OtherWheelPanel(mLayout, note("hide")));
    const auto cover = partsOf<ColorLayer>(other);
    ASSERT_THAT(cover, SizeIs(1));
    EXPECT_TRUE(cover[0]->isVisible());
    EXPECT_EQ(cover[0]->zOrder(), 2);
    EXPECT_TRUE(button(other, kAgain).isEnabled()) << "last round had bets";
    EXPECT_FALSE(button(other, kClear).isEnabled());
    EXPECT_EQ(areasOf(other)[7]->zOrder(), 1);

    // At x 320 the tap falls inside this layout's strip, which begins at 300.
    tap({320, 600});
    EXPECT_THAT(mEvents, ElementsAre("hide"));

    mModel.myBets = {0, 0, 0, 0, 0, 40};
    mModel.allBets[5] = 30;
    EXPECT_EQ(other.countBets(), 70);
    EXPECT_EQ(piles(other)[5], 28u);

    // A single other player is in the list, yet two streams must fly, as fewestListFlights asks.
    addPlayer(11, "Ann");
    other.openBetting();
    wait(1.02f);
    EXPECT_THAT(shown<CoinFlyMulti>(partsOf<CoinShower>(other).at(0)), SizeIs(2));
    other.closeBetting();

    // Wins share the stacks by their sum.
    mModel.myBets = {};
    mModel.allBets = {};
    closeBetting();
    showResult({.kind = CarPlaying::kSingle, .positions = {0}});
    // The sum is 4200, so the stacks get 28 * 2800 / 4200 = 18.7 and 28 * 1400 / 4200 = 9.3, both
    // rounded down. Measured by the largest win they would be 28 and 14.
    mModel.allWins = {2800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1400};
    other.openResult();
    wait(other.stateOfResult() + 2.3f);
    EXPECT_THAT(piles(other), ElementsAre(18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9));
}

TEST_F(OtherWheelPanelTest, PaysShownBeforeBettingBlinkAndThenCallBack)
{
    auto& other = *build(new OtherWheelPanel(mLayout, {}));
    other.updatePayTable(note("betting"));
    EXPECT_TRUE(areasOf(other)[0]->timesLabel->text().starts_with("/"));
    // The two waits put the callback between 1.9 and 2.1 seconds after the call, when the blinking
    // is over.
    wait(1.9f);
    EXPECT_THAT(mEvents, IsEmpty());
    wait(0.2f);
    EXPECT_THAT(mEvents, ElementsAre("betting"));

    other.updatePayTable({});
    wait(2.2f);
    EXPECT_THAT(mEvents, ElementsAre("betting")) << "without a callback nothing follows";
}

} // namespace
