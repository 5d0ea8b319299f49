/*
 * Builds one help page from two tables: the game kind picks a title and a picture from the first,
 * and the second supplies the links below the middle. The constructor does all the work and keeps
 * no state for later. Each link row carries a plain function that opens its own page or dialog, so
 * a new link takes a row and a function, with no change to the loop.
 */
#include "Menu/MenuHelpEach.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAgreeMent.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuWebView.h"
#include "Part/HyperLink.h"
#include "velk_engine2dx/Kit.h"

namespace {

void showAgreement()
{
    GameScene::ShowMenu(new MenuAgreeMent(RemoteConfig::Get()->u_agreement_url));
}

void showScoreTerms()
{
    GameScene::ShowMenu(
        new MenuAlertMid(TextMng::get("AccountForScores"), TextMng::get("ScoreHelp"), TextMng::get("OK"), {}));
}

void showPrivacyPolicy()
{
    MenuWebView::Show(RemoteConfig::Get()->u_privacy_url, TextMng::get("PrivacyStrategy"));
}

} // namespace

namespace SrcMenuHelpEach {
/// By game kind. Fishing has a help dialog of its own, and no picture here.
constexpr struct {
    const char* titleKey;
    const char* image;
} kGamePages[] = {
    {"GameJinShaYinSha", "image_menu_help_0.png"}, {"GameTolvarine", "image_menu_help_1.png"},
    {"GameShuiHuZhuan", "image_menu_help_2.png"},  {"GameFishTitle", "image_menu_help_4.png"},
    {"GameBenChiBaoMa", "image_menu_help_4.png"},  {"GameYangZhouMeng", "image_menu_help_5.png"},
    {"GameNineLights", "image_menu_help_6.png"},
};
const SpriteInfo spGeneralPage{"image_menu_help_s.png"};

constexpr struct {
    const char* textKey;
    Vec2 offset;
    void (*show)();
} kLinks[] = {
    {"ServiceAgreement", {-348, -326}, showAgreement},
    {"AccountForScores", {0, -326}, showScoreTerms},
    {"PrivacyStrategy", {348, -326}, showPrivacyPolicy},
};
constexpr size_t kLinkFontSize = 24;
constexpr Color kLinkColor{239, 18, 0};
} // namespace SrcMenuHelpEach

MenuHelpEach::MenuHelpEach(int gameKind) : MenuFullBase(false, 0, kWithBottomBar)
{
    using namespace SrcMenuHelpEach;

    // The cast folds two checks into one: a kind of -1 turns into a huge unsigned number and fails
    // the test just as 7, one past the last row, does. The kind is the row's index, so rows must
    // not be reordered.
    if (size_t(gameKind) < std::size(kGamePages)) {
        setTitle(TextMng::get(kGamePages[gameKind].titleKey));
        addChild(LoadSprite(SpriteInfo{kGamePages[gameKind].image, BasePoint::kMiddle}));
    } else {
        setTitle(TextMng::get("Help"));
        addChild(centred(LoadSprite(spGeneralPage)));
    }

    for (const auto& link : kLinks) {
        // Only the function pointer is copied in, as the closure outlives the loop.
        const auto onTap = [show = link.show] {
            show();
            playPressSound();
        };
        addChild(new HyperLink(TextMng::get(link.textKey), kLinkFontSize, kLinkColor, onTap, Anchor::kMiddle))
            ->setPosition(ccex::P::middle(link.offset));
    }
}
