/*
 * Builds the backdrop of the login screens, restarts the sound with the hall music, and may open
 * pop-ups over it. The constructor does all the work in one pass: projection, sound, picture,
 * logo, buttons, then the more-games entry and the notice. What appears depends on the remote
 * configuration at that moment, and the layer does not watch for later changes. Two flags that
 * outlive the layer keep the pop-ups from opening again with the next login screen.
 */
#include "Login/LoginSceneBG.h"

#include "Audio.h"
#include "Config/Channel.h"
#include "Config/Const.h"
#include "Config/DesignScreen.h"
#include "Config/GlobalTime.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Lobby/LobbyEffects.h"
#include "Login/LoginButton.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuSupport.h"
#include "Menu/MenuWebView.h"
#include "MySrc.h"
#include "Part/NodeMoreGame.h"
#include "SDK/AdConfig.h"
#include "engine/Camera.h"
#include "engine/Stage.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "velk/PerRun.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLoginSceneBG {
const AnimationInfo anBigLogo{"image_big_logo_*p.png", 2, 1, 0.4f};
constexpr Vec2 kLogoOffset{0, 207};
const LabelSystemInfo lbVersion{20, kWhite, {}, Anchor::kRight};
constexpr Vec2 kVersionOffset{-20, 15};
const ButtonInfo3 btNotice{"image_lobby_side_notice.png", 2};
constexpr Vec2 kNoticeOffset{497, 319};
const ButtonInfo3 btSupport{"image_lobby_side_support.png", 2};
constexpr Vec2 kSupportOffset{601, 319};
const LabelSystemInfo lbAdvice{20, kWhite, {667, 25}};
} // namespace SrcLoginSceneBG

namespace {

constexpr float kBackgroundDepth = -10;
// The effects lie below the logo and the version text above it; the advice label shares the
// effects' level.
enum ZOrder { kEffectsZ = 0, kLogoZ = 1, kVersionZ = 2 };

/// Once in each run of the app, however many login screens come and go.
velk::PerRun<bool> moreGamesPopped;
// Kept apart from the flag above, so that the more-games page does not use up the notice.
velk::PerRun<bool> noticeShown;

void showAnnouncement()
{
    GameScene::ShowMenu(new MenuWebView(RemoteConfig::Get()->notice_url, TextMng::get("Announcement")));
}

} // namespace

LoginSceneBG::LoginSceneBG()
{
    // The projection belongs to the stage, not to this layer, so it stays flat after the layer has
    // gone until other code sets it.
    engine::stage().setProjection(engine::Projection::Flat);
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();
    Audio::getInstance()->playMusic("sound_hall.mp3");

    buildBackground();
    buildLogo();
    buildButtons();
    buildMoreGames();
    showNoticeOnce();

    const RemoteConfig& config = *RemoteConfig::Get();
    if (config.k_banhao)
        addChild(LoadLabel(SrcLoginSceneBG::lbAdvice, TextMng::get("TheContentOfGameAdvice")), kEffectsZ);
    if (Const::DebugMode)
        Zorv::ShowAlert("ServerIP", config.k_server_ip);
}

std::string LoginSceneBG::versionText()
{
    // Before the gate has answered, a bare "v" would be all there is to show.
    if (RemoteConfig::Get()->k_client_version.empty())
        return {};
    std::string text = TextMng::get("Version") + RemoteConfig::Get()->k_client_version;
    const std::string package = Zorv::GetPackageName();
    // The test for an empty package name is needed: size() - 1 would wrap round and substr would
    // throw. A name ending in "x" adds "(x)".
    if (Channel::isBetween(Channel::kMorvinStart, Channel::kMorvinL) && !package.empty())
        text += "(" + package.substr(package.size() - 1) + ")";
    // The mode is added to the letter A, so 1 shows as B and 2 as C; zero adds nothing.
    if (Const::DebugMode)
        text += char('A' + Const::DebugMode);
    return text;
}

void LoginSceneBG::buildBackground()
{
    // In a billboard, so that the hall stays flat and behind all when a 3D screen shares the stage.
    auto* board = addChild(new engine::Billboard);
    board->setDepth(kBackgroundDepth);
    board->addChild(LoadSprite(MySrc::SrcLobbyBG))->setPosition(ccex::P::middle());
    // The lamps hang at places of the narrowest design, which is centred on a wider screen.
    auto* effects = addChild(new LobbyEffects(false), kEffectsZ);
    // If the screen's centre lies 100 units to the right of BasePoint::kMiddle, the lamps move 100
    // to the right with it.
    effects->setX(ccex::P::middle().x - BasePoint::kMiddle.x);
}

void LoginSceneBG::buildLogo()
{
    using namespace SrcLoginSceneBG;

    auto* logo = addChild(new Sprite, kLogoZ);
    logo->setPosition(ccex::P::middle(kLogoOffset));
    logo->run(forever(animate(LoadAnimation(anBigLogo))));

    auto* version = addChild(LoadLabel(lbVersion, versionText()), kVersionZ);
    version->setPosition(ccex::P::bottom_right(kVersionOffset.x, kVersionOffset.y));
}

void LoginSceneBG::buildButtons()
{
    using namespace SrcLoginSceneBG;

    addChild(new LoginButton(btSupport, "", MenuSupport::Show))->setPosition(ccex::P::middle(kSupportOffset));
    addChild(new LoginButton(btNotice, "", showAnnouncement))->setPosition(ccex::P::middle(kNoticeOffset));
}

void LoginSceneBG::buildMoreGames()
{
    const RemoteConfig& config = *RemoteConfig::Get();
    // Chartboost takes precedence: with it on, the entry gets an empty address, and neither
    // more_game_use nor more_game_pop is looked at.
    if (AdConfig::Get()->chartboost.use) {
        addChild(new NodeMoreGame(""));
    } else if (config.more_game_use) {
        addChild(new NodeMoreGame(config.more_game_url));
        // exchange sets the flag and returns its old value in one step. It is reached only with
        // more_game_pop on, so a screen built while that is off does not use up the run's one
        // pop-up.
        if (config.more_game_pop && !std::exchange(*moreGamesPopped, true))
            NodeMoreGame::OpenMoreGame(config.more_game_url, false);
    }
}

void LoginSceneBG::showNoticeOnce()
{
    // The flag is set only in the branches that show something, so a screen built with no notice
    // to show leaves the chance to a later one.
    if (*noticeShown)
        return;

    const RemoteConfig& config = *RemoteConfig::Get();
    // A text notice wins over the web page, which needs both its time check and notice_auto.
    if (!config.k_login_notice.empty()) {
        *noticeShown = true;
        GameScene::ShowMenuDelay(
            new MenuAlertMid(TextMng::get("Notice"), config.k_login_notice, TextMng::get("OK"), {}));
    } else if (config.shouldShowNotice(Global::Now()) && config.notice_auto) {
        *noticeShown = true;
        GameScene::ShowMenuDelay(new MenuWebView(config.notice_url, TextMng::get("Announcement")));
    }
}
