/*
 * Checks how the base dialogs and the small ready-made ones treat touches, closing, dimming and
 * callbacks. The game layer is replaced by one that records touches in mEvents, the list that the
 * callbacks also write to, so one comparison shows both what ran and what slipped through a
 * dialog. Weak references tell whether a dialog is gone. Waits are part of the checks, since
 * touches during an opening or closing animation are treated differently.
 */
#include "Menu/MenuAlert.h"
#include "Menu/MenuFullBase.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuScrollBase.h"
#include "Menu/MenuTips.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

using namespace testing;
using ccex::P;

namespace {

// A point near the left edge, beside the dialogs, where a touch reaches the game unless something
// blocks it.
constexpr engine::Vec2 kOutside{5, 300};

/// On the widest screen, where a part that failed to follow the middle would be missed.
class DialogTest : public SceneFixture {
protected:
    DialogTest() : SceneFixture(kMaxDesignWidth) { scene().replaceGame(new RecordingLayer(mEvents)); }

    template <typename T>
    engine::WeakRef<T> open(T* dialog)
    {
        const auto shownDialog = show(dialog);
        // The opening animation has to finish before the dialog is touched.
        wait(0.5f);
        return shownDialog;
    }
};

// Refuses the first request to close and agrees to the second, while counting both kinds of
// request.
struct Hesitant : MenuMidBase {
    Hesitant() : MenuMidBase(0, true, 0) {}
    bool onClose() override { return ++closes > 1; }
    bool onBack() override { return ++backs; }

    int closes = 0;
    int backs = 0;
};

struct Scroll : MenuScrollBase {
    explicit Scroll(std::vector<std::string>& events) : events(events) {}
    void onEndOpen() override { events.push_back("open"); }
    void onBeginClose() override { events.push_back("closing"); }
    // The base leaves the removal to this hook; without it the closed scroll would stay in the
    // scene.
    void onEndClose() override { removeFromParent(); }

    std::vector<std::string>& events;
};

} // namespace

TEST_F(DialogTest, EveryBaseIsModalAndClosesByItsButton)
{
    const struct {
        // A factory, so that a dialog is created only when its turn comes.
        std::function<engine::Node*()> make;
        engine::Vec2 closeButton;
    } cases[] = {
        {[] { return new MenuMidBase(2, false, 0); }, P::middle(484, 262)},
        {[] { return new MenuLitBase(1, true, 3, true); }, P::middle(261, 164)},
        {[] { return new MenuFatBase(true, 0); }, P::middle(261, 263)},
        {[] { return new MenuAlertBase(true, 0); }, {930, 635}},
        {[] { return new MenuFullBase(false, 0, 0); }, P::middle(620, 329)},
        {[] { return new MenuTips("Tip", 0, {}); }, P::middle(0, -75)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PrintToString(c.closeButton));
        const auto dialog = open(c.make());
        // Neither touch may close the dialog or reach the game. The second half shows in the event
        // list at the end of the loop.
        tap(kOutside);
        tap(P::middle());
        EXPECT_TRUE(dialog);

        tap(c.closeButton);
        EXPECT_THAT(sounds(), Contains("sound_press_1.mp3"));
        wait(0.2f);
        EXPECT_FALSE(dialog);
        tap(kOutside);
        // The one touch is the tap after closing. The exchange also empties the list for the next
        // case.
        EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("touch"));
    }
}

TEST_F(DialogTest, OnlyTheNewestDialogDarkensTheScreen)
{
    const auto first = open(new MenuFatBase(true, 0));
    const auto second = open(new MenuFatBase(true, 0));
    const auto third = open(new MenuFatBase(true, 0));
    // Closing the middle dialog must not move the shade, which stays with the third. When that one
    // goes, the shade falls to the first.
    second->closeMenu();
    EXPECT_THAT(shown<velk::MyLayerColor>(), ElementsAre(third->dimLayer()));
    third->closeMenu();
    EXPECT_THAT(shown<velk::MyLayerColor>(), ElementsAre(first->dimLayer()));
}

TEST_F(DialogTest, TheCornerButtonsLeaveTheDecisionToTheDialog)
{
    const auto dialog = open(new Hesitant);
    tap(P::middle(-484, 262));
    // The second tap hits a disabled back button and is not counted, so backs stays at 1. The
    // close tap after it is the one that gets refused.
    dialog->enableBackButton(false);
    tap(P::middle(-484, 262));
    tap(P::middle(484, 262));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->backs, 1);

    tap(P::middle(484, 262));
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, InputComesBackEvenIfAFullDialogLeavesDuringItsSlide)
{
    const auto dialog = open(new MenuFullBase(false, 0, 0));
    // Touches are switched off during the slide. Replacing the scene removes the dialog before the
    // slide ends, so leaving has to switch them on again as well.
    dialog->closeMenu();
    wait(0.05f);
    EXPECT_FALSE(engine::stage().isTouchEnabled());

    engine::stage().replaceScene(new engine::Scene);
    wait(0.05f);
    EXPECT_TRUE(engine::stage().isTouchEnabled());
}

TEST_F(DialogTest, AScrollClosesByATouchBesideItsOpenPaper)
{
    const auto scroll = show(new Scroll(mEvents));
    // Three touches have to be ignored: one while the paper still opens, one on the paper itself,
    // and one beside it while closing is forbidden.
    tap(kOutside);
    wait(0.4f);
    tap({667, 400});
    scroll->setClosable(false);
    tap(kOutside);
    EXPECT_THAT(mEvents, ElementsAre("open"));

    scroll->setClosable(true);
    tap(kOutside);
    wait(0.4f);
    // The scroll is already closing, so this touch must not add a second "closing".
    tap(kOutside);
    EXPECT_TRUE(scroll);
    wait(0.2f);
    EXPECT_FALSE(scroll);
    EXPECT_THAT(mEvents, ElementsAre("open", "closing"));
}

TEST_F(DialogTest, AnAlertRunsOnlyThePressedButtonsCallback)
{
    const auto small = [&](bool close) { open(new MenuAlert("T", "M", "L", note("left"), "R", note("right"), close)); };
    small(false);
    // Without a corner button the first tap does nothing and the left button answers. With one,
    // the same tap closes the alert and runs neither callback.
    tap(P::middle(261, 164));
    tap(P::middle(-150, -155));
    small(true);
    tap(P::middle(261, 164));
    open(new MenuAlertMid("T", "M", "L", note("left"), "R", note("right")));
    tap(P::middle(150, -256));
    // An empty callback is allowed: the button then just closes the alert.
    open(new MenuAlert("T", "M", "Only", {}, false));
    tap(P::middle(0, -155));

    EXPECT_THAT(mEvents, ElementsAre("left", "right"));
    EXPECT_EQ(dialogCount(), 0u);
}

TEST_F(DialogTest, ATipCallsBackOnceWhetherPressedOrTimedOut)
{
    MenuTips::ShowTips("Timed", 3, note("timed"));
    MenuTips::ShowTips("Pressed", 2, note("pressed"));
    // Okay hits the newer tip after 1 s. At 2.8 s its own 2 s are over without a second call, and
    // at 3.2 s the older tip has run out.
    wait(1);
    tapText(TextMng::get("Okay"));
    wait(1.8f);
    EXPECT_THAT(mEvents, ElementsAre("pressed"));
    wait(0.4f);
    EXPECT_THAT(mEvents, ElementsAre("pressed", "timed"));
    EXPECT_EQ(dialogCount(), 0u);
}

TEST_F(DialogTest, ANoticeLetsTouchesThroughAndFloatsAway)
{
    const auto notice = show(new MenuNotice("Hello", 2));
    // At 1.9 s the notice still rests. At 2.5 s it has risen by about 40, and by 3.1 s it is gone.
    wait(1.9f);
    tap(P::middle());
    EXPECT_EQ(notice->position().y, 0);
    wait(0.6f);
    EXPECT_NEAR(notice->position().y, 40, 4);
    wait(0.6f);
    EXPECT_FALSE(notice);
    EXPECT_THAT(mEvents, ElementsAre("touch"));
}
