/*
 * Covers the help pages, the agreement, the support contacts, the web view and the long press of a
 * menu item. The dialogs are worked by taps, and calls that leave the game are read back from the
 * recorded Java calls.
 */
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Menu/MenuAgreeMent.h"
#include "Menu/MenuPagedHelp.h"
#include "Menu/MenuSupport.h"
#include "Menu/MenuWebView.h"
#include "Part/MenuEx.h"
#include "engine/WebView.h"
#include "support/SceneFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Help = SceneFixture;

TEST_F(Help, PagesTurnInACircleAndQuickPressesAllCount)
{
    const auto dialog = show(new MenuShuihuHelp);
    // The dialog's last sprite is the page's picture.
    const auto picture = [&] { return shown<Sprite>(dialog).back()->frame().texture->name(); };
    wait(0.5f);
    // Left from page 1 leads to page 4. Two quick taps to the right then pass page 1 and end on
    // page 2.
    tap({195, 343});
    wait(0.5f);
    EXPECT_TRUE(showsText("- 4 -"));
    EXPECT_EQ(picture(), "image_menu_shuihu_help_4.png");

    tap({1139, 343});
    tap({1139, 343});
    wait(0.5f);
    EXPECT_TRUE(showsText("- 2 -"));
    EXPECT_EQ(picture(), "image_menu_shuihu_help_2.png");
}

TEST_F(Help, TheAgreementMustOnceBeOpenForSixSeconds)
{
    auto dialog = show(new MenuAgreeMent(""));
    // After 3.1 of 6 seconds the button reads 2 and does nothing yet. Closing now does not count
    // as having read it, so the next dialog waits the full time again.
    wait(3.1f);
    tapText("2");
    ASSERT_TRUE(dialog);
    dialog->closeMenu();

    dialog = show(new MenuAgreeMent(""));
    wait(5.9f);
    EXPECT_TRUE(showsText("0"));
    wait(0.2f);
    tapText(TextMng::get("Agree"));
    EXPECT_FALSE(dialog);

    dialog = show(new MenuAgreeMent(""));
    wait(0.5f);
    tapText(TextMng::get("Okay"));
    EXPECT_FALSE(dialog);
}

TEST_F(Help, EachKindOfContactHasItsOwnButton)
{
    RemoteConfig::Get()->read(
        R"({"f_service": [{"name": "Facebook", "value": "123@Our Page"}, {"name": "email", "value": "a@b.c"}]})");
    MenuSupport::Show();
    wait(0.5f);
    EXPECT_TRUE(showsText("Facebook: 123@Our Page"));

    tapText(TextMng::get("OnOpenFacebook"));
    // Just the part before the @ is passed on, while the label shows the whole value.
    EXPECT_THAT(mJava.sdkCalls(), ElementsAre(Texts{"fb-open", "123"}));
    tapText(TextMng::get("OnCopy"));
    EXPECT_THAT(mJava.calls(Zorv::Java::kCopyPasteBoard), ElementsAre(Texts{"a@b.c"}));
    EXPECT_TRUE(showsText(TextMng::get("Copied")));
}

TEST_F(Help, OnlyWebAddressesJumpToTheBrowser)
{
    // Stands in for the network. Both links contain the jump mark, so it is the address type that
    // decides.
    WebView::setFetcher([](const std::string&, auto done) {
        done("<a href='file:///etc/browser-jump'>local</a><a href='https://x/?browser-jump'>web</a>");
    });
    MenuWebView::Show("http://gate/", "Page");
    wait(0.5f);
    tapText("local");
    tapText("web");
    EXPECT_THAT(mJava.calls(Zorv::Java::kOpenLinkInBrowser), ElementsAre(Texts{"https://x/?browser-jump"}));
}

using LongPress = SceneFixture;

TEST_F(LongPress, RepeatsWhileHeldAndIsCancelledBySlidingOff)
{
    const Vec2 on{300, 300};
    const Vec2 off{900, 300};
    const struct {
        float seconds;
        bool goesOn;
        Vec2 liftAt;
        int calls;
    } cases[] = {{0.3f, true, on, 1}, {2, true, on, 7}, {2, false, on, 1}, {0.3f, true, off, 0}};

    MenuItemEx* item = show(new MenuEx)->addChild(LoadMenuItemEx({"image_menu_shared_bt_big.png", 3, on}));
    for (const auto& c : cases) {
        int calls = 0;
        item->setOnLongPress(0.2f, [&] { return ++calls, c.goesOn; });
        stage().press(on);
        wait(c.seconds);
        stage().drag(c.liftAt);
        stage().release(c.liftAt);
        wait(1);
        EXPECT_EQ(calls, c.calls) << c.seconds << " s, to " << c.liftAt;
    }
}

} // namespace
