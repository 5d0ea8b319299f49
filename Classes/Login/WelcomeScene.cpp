/*
 * Shows the welcome page while two timers take the game on. The first does the start-up work once
 * and either opens the wait page or sets `ready`; the second ticks until it finds `ready` set, and
 * opens the login screen. Both ways go through `openInGameScene`, which puts the layer into a new
 * game scene and fades to it. `ready` belongs to the file and outlives each scene, which is why
 * the constructor must clear it.
 */
#include "Login/WelcomeScene.h"

#include "Audio.h"
#include "Config/Channel.h"
#include "Config/ChatFilter.h"
#include "Config/Const.h"
#include "Config/DesignScreen.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Config/ServerSelect.h"
#include "Config/TextMng.h"
#include "Data/ChatLocalCache.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Login/FlashScene.h"
#include "Login/MorvinPage.h"
#include "Login/OurLoginScene.h"
#include "Login/TrdLoginScene.h"
#include "Login/WaitPage.h"
#include "MySrc.h"
#include "SDK/AdConfig.h"
#include "SDK/ExTrack.h"
#include "engine/Stage.h"
#include "shared/android/Net.h"
#include "velk_engine2dx/Kit.h"

namespace SrcWelcomeScene {
const SpriteInfo spBigLogo{"image_big_logo_*p.png", {}, Anchor::kMiddle, {0, 0, -0.5, -1}};
constexpr Vec2 kBigLogoOffset{0, 207};
const LabelSystemSimInfo lbLoading{28};
constexpr Vec2 kLoadingOffset{0, -225};
} // namespace SrcWelcomeScene

namespace {

constexpr float kStartDelay = 2.1f;
constexpr float kFirstLoginTick = 4.0f;
constexpr float kLoginTickInterval = 1.0f;
constexpr float kFadeSeconds = 1.0f;

/// Set once the start-up checks have passed; each new welcome scene clears it.
bool ready = false;

void startWelcome()
{
    engine::stage().replaceScene(new WelcomeScene(false));
}

} // namespace

void WelcomeScene::RunFirstScene()
{
    using namespace Channel;
    if (is(kSg)) {
        const bool english = Locz::Get()->image;
        engine::stage().replaceScene(
            new FlashScene(english ? "sogou_first_en.png" : "sogou_first.png", startWelcome, true));
    } else if (is(kPapa)) {
        engine::stage().replaceScene(new FlashScene("image_flash_pp.jpg", startWelcome));
    } else {
        engine::stage().replaceScene(new WelcomeScene(isBetween(kZpgameIos, kZpgameV3)));
    }
}

// A channel that is not named here gets `TrdLoginScene`, so a new one with our own accounts must
// be added.
bool WelcomeScene::usesOwnAccounts()
{
    using namespace Channel;
    return is(kIos1, kIos2, kIosFanti, kJinli1, kJinli2, kVivo, kTgbaidu, kGplay1, kGplay2) ||
           isBetween(kMorvinStart, kMorvinL);
}

WelcomeScene::WelcomeScene(bool autoLogin)
{
    ready = false;
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();
    buildPage();

    // In debug mode nothing is fetched until the server choice calls back, since only then do the
    // timers start.
    if (Const::DebugMode)
        addChild(new ServerSelect([this, autoLogin] { startTimers(autoLogin); }));
    else
        startTimers(autoLogin);
}

void WelcomeScene::buildPage()
{
    using namespace SrcWelcomeScene;

    if (Channel::is(Channel::kKexo1)) {
        addChild(LoadSprite(MySrc::SrcLobbyBG))->setPosition(ccex::P::middle());
        addChild(LoadSprite(spBigLogo))->setPosition(ccex::P::middle(kBigLogoOffset));
        addChild(LoadLabel(lbLoading, TextMng::get("WelcomeLoading")))->setPosition(ccex::P::middle(kLoadingOffset));
    } else {
        addChild(new ColorLayer(kWhite, {ccex::P::width(), ccex::P::height()}));
        addChild(new MorvinPage);
    }
}

void WelcomeScene::startTimers(bool autoLogin)
{
    scheduleOnce("on end scene", kStartDelay, [this] { _startApp(); });
    // The late first tick gives the page a minimum time: with the checks done at 2.5 s the login
    // still opens at 4 s, and if they take longer it opens on the next tick after them.
    schedule("OK", Timing{kLoginTickInterval, kEndless, kFirstLoginTick},
             [this, autoLogin] { _enterLogin(autoLogin); });
}

void WelcomeScene::_startApp()
{
    DataMng::Get()->init();
    RemoteConfig::Reset();
    // The chat filter's address and the checks below are read from the configuration, so they must
    // follow its `init`.
    const bool arrived = RemoteConfig::Get()->init();
    AdConfig::Get()->init();
    ExTrack::Init(false);
    ChatFilter::Get()->initialize(Zorv::GetBinaryDataOfURL(RemoteConfig::Get()->chat_filter));
    ChatLocalCache::Get()->applyRemoteLimit();

    const RemoteConfig& config = *RemoteConfig::Get();
    // The same three conditions as in `WaitPage::modeOf`; keep them in step, or the page may find
    // no reason and show no button. `ready` stays false on this way, so later ticks do nothing.
    if (!arrived || config.k_client_new || config.k_server_fix)
        openInGameScene([arrived] { return new WaitPage(!arrived); });
    else
        ready = true;
}

void WelcomeScene::_enterLogin(bool autoLogin)
{
    if (!ready)
        return;
    // `ready` stays true, so a further tick during the fade would open a second login screen.
    cancelTimer("OK");
    openInGameScene([autoLogin]() -> GameLayerBase* {
        if (usesOwnAccounts())
            return new OurLoginScene(autoLogin);
        return new TrdLoginScene(autoLogin);
    });
}

void WelcomeScene::openInGameScene(const std::function<GameLayerBase*()>& makeLayer)
{
    stopAllActions();
    auto* scene = new GameScene(nullptr);
    scene->replaceGame(makeLayer(), engine::Projection::Flat);
    engine::stage().replaceScene(scene, kFadeSeconds);
}
