/*
 * Runs the loading as a chain of steps. The constructor builds the screen and schedules start,
 * which fills mSteps; nextStep then runs one step at a time, and each step calls nextStep again
 * when its reply is stored or its scheduled work is done. Once mDone reaches the number of steps,
 * enterGame leaves for the lobby or the fishing rooms. A step must call nextStep exactly once:
 * without the call the loading stands still, and a second call would start the following step too
 * early. Beside the chain, a timer watches mSecondsStill for steps that go unanswered.
 */
#include "Lobby/LobbyLoadingLayer.h"

#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "Data/AchieveConfig.h"
#include "Data/AvatarMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/GameMng.h"
#include "Data/LocalAccountsMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Guarded.h"
#include "HubLoaders.h"
#include "Lobby/LobbyLoadReplies.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuLayer.h"
#include "MySrc.h"
#include "PagedReply.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/Client.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Purchase/IAP.h"
#include "Reply.h"
#include "Screens.h"
#include "WaitLayer.h"
#include "shared/android/Alert.h"
#include "shared/android/Net.h"
#include "shared/android/Random.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobbyLoadingLayer {
const SpriteInfo spProgressBG{"image_loading_progress_bar_bg.png"};
// Anchored on its left edge, so that cutting the sprite's width in setProgress leaves that end in
// place and the bar grows to the right.
const SpriteInfo spProgressLine{"image_loading_progress_bar.png", {}, Anchor::kLeft};
const LabelSystemInfo loadingLbinfo{28, {255, 255, 255, 255}};
/// The left half is the logo; the right half is its lit frame, which the loading does not use.
const SpriteInfo spBigLogo{"image_big_logo_*p.png", {}, Anchor::kMiddle, {0, 0, -0.5f, -1}};

const Vec2 kLogoOffset{0, 207};
const Vec2 kBarOffset{0, -272};
/// The bar's left end on the frame's.
const Vec2 kLineOffset{-372, -272};
const Vec2 kLabelOffset{0, -225};

enum Depth : int { kBackground = 0, kFront = 1 };
} // namespace SrcLobbyLoadingLayer

namespace {

constexpr float kRemoteSourceDelay = 0.1f;
constexpr float kWatchInterval = 1;
// The game list needs this many entries for the index kGameFishing to exist, one more than the
// index itself.
constexpr int kFishingSlots = kGameFishing + 1;

DataMng& hub()
{
    return *DataMng::Get();
}

} // namespace

LobbyLoadingLayer::LobbyLoadingLayer()
{
    if (GameScene* scene = GameScene::Get())
        scene->menuLayer()->setVisible(false);
    buildScreen();
    // The steps start from the scheduler, after the constructor has built the bar and the label,
    // so no step can call nextStep on a half-built screen.
    scheduleOnce("Load", 0, [this](float) {
        mDone = 0;
        setProgress();
        ClientHelper::DoLogAction(FunnelNode::kLobbyLoading);
        start();
    });
    // The timer is not stopped after the last step, so it also covers the request that
    // enterFishing sends.
    schedule("Watch", kWatchInterval, [this](float seconds) { watchProgress(seconds); });
}

void LobbyLoadingLayer::buildScreen()
{
    using namespace SrcLobbyLoadingLayer;

    addChild(LoadSprite(MySrc::SrcLobbyBG), kBackground)->setPosition(ccex::P::middle());
    addChild(LoadSprite(spBigLogo), kBackground)->setPosition(ccex::P::middle(kLogoOffset));
    addChild(LoadSprite(spProgressBG), kFront)->setPosition(ccex::P::middle(kBarOffset));
    mProgressLine = addChild(LoadSprite(spProgressLine), kFront);
    mProgressLine->setPosition(ccex::P::middle(kLineOffset));
    // Empty from the first frame, not only once the loading starts.
    setProgress();
    mLabel = addChild(LoadLabel(loadingLbinfo, loadingText()), kFront);
    mLabel->setPosition(ccex::P::middle(kLabelOffset));
}

std::string LobbyLoadingLayer::loadingText()
{
    if (hub().getAccountsMng().getAccount(0).type != AccType::Tourist)
        return TextMng::get("OnLoading");
    // An odd draw shows the first warning, an even one the second.
    return TextMng::get(Zorv::GetRandom()->next() & 1 ? "TempAccountWarning" : "TempAccountDelete");
}

void LobbyLoadingLayer::start()
{
    // The order matters where a later part reads what an earlier one stored: enterGame needs the
    // server time, and enterFishing needs the game list. The first two loaders are static and know
    // nothing of this layer, so their callbacks are tied to it here through guarded.
    mSteps = {
        [this] { LoadSignInInfo(guarded(this, [this] { nextStep(); })); },
        [this] { LoadShopInfo(guarded(this, [this] { nextStep(); })); },
        [this] { loadMyDetailInfo(); },
        [this] { loadItemsInfo(); },
        [this] { loadMailsInfo(); },
        [this] { loadCrateInfo(); },
        [this] { loadVipInfo(); },
        [this] { loadRedEnvelopInfo(); },
        [this] { loadLevelUpInfo(); },
        [this] { loadFriendsList(); },
        [this] { loadCommonInfo(); },
        [this] { loadGameList(); },
        [this] { loadServerTime(); },
        [this] { loadGameSwitch(); },
        [this] { loadRemoteSource(); },
        [this] { loadGeoData(); },
        [this] { initStuff(); },
    };
    nextStep();
}

void LobbyLoadingLayer::nextStep()
{
    // Every advance restarts the count of silent seconds, so the limit applies to a single step
    // and not to the whole loading.
    mSecondsStill = 0;
    if (mDone == stepCount())
        return enterGame();
    // The bar shows finished steps, because mDone is raised after this call. With the 17 steps it
    // stands at 0 during the first and at 16/17, about 94%, during the last; it is not drawn full.
    setProgress();
    // The index moves on before the step runs, so a step that finishes at once and re-enters
    // nextStep finds its successor and not itself. Running a copy keeps the callable alive even if
    // start refills mSteps meanwhile.
    const Step step = mSteps[mDone++];
    step();
}

void LobbyLoadingLayer::watchProgress(float seconds)
{
    // Time does not count while the question is open, which also prevents a second one on top of
    // it, nor while the client is not started or its connection is broken. The seconds gathered
    // before such a pause are kept.
    if (mAskingWhetherToRestart || !Client::Get()->isStarted() || Client::Get()->isBroken())
        return;
    mSecondsStill += seconds;
    if (mSecondsStill <= WaitLayer::kLongestUnansweredWait)
        return;
    mAskingWhetherToRestart = true;
    // If the answer is to go on waiting, the count starts again from zero, and the question
    // returns only after another full wait.
    WaitLayer::AskWhetherToRestart(guarded(this, [this] {
        mAskingWhetherToRestart = false;
        mSecondsStill = 0;
    }));
}

void LobbyLoadingLayer::setProgress()
{
    // The full size comes from the texture, not from the sprite, whose own rect is already cut by
    // the previous call. A texture 700 wide after 4 of 17 steps shows 700 * 4 / 17, about 165.
    // Before start there are no steps, and the check avoids dividing by zero.
    const Size full = mProgressLine->frame().texture->size();
    const float share = mSteps.empty() ? 0 : float(mDone) / float(mSteps.size());
    mProgressLine->setTextureRect({0, 0, full.width * share, full.height});
}

void LobbyLoadingLayer::LoadSignInInfo(Step done)
{
    HubLoaders::LoadSignInInfo(std::move(done));
}

void LobbyLoadingLayer::LoadShopInfo(Step done)
{
    HubLoaders::LoadShopInfo(std::move(done));
}

// Reply is named by the caller, as it cannot be deduced from Send; it selects both the handler's
// type and the matching LobbyLoadReplies::store. Storing comes before nextStep, so the following
// step already finds the data in the hub.
template <class Reply, class Send>
void LobbyLoadingLayer::load(Send send)
{
    send(onReply(this, [this](const Reply& reply) {
        LobbyLoadReplies::store(reply);
        nextStep();
    }));
}

void LobbyLoadingLayer::loadMyDetailInfo()
{
    const uint32_t uid = hub().self->uid;
    // This request takes the uid ahead of the handler, so it needs a wrapper where the other steps
    // pass the ClientHelper function itself.
    load<res_get_player_detail_info>([uid](const ReplyHandler<res_get_player_detail_info>& handler) {
        ClientHelper::DoRequestGetPlayerDetailInfo(uid, handler);
    });
}

void LobbyLoadingLayer::loadItemsInfo()
{
    load<res_item_list>(ClientHelper::DoRequestItemsInfo);
}

void LobbyLoadingLayer::loadMailsInfo()
{
    load<res_mail_list>(ClientHelper::DoRequestMailList);
}

void LobbyLoadingLayer::loadCrateInfo()
{
    load<res_crate_info>(ClientHelper::DoRequestGetCrateInfo);
}

void LobbyLoadingLayer::loadVipInfo()
{
    load<res_vip_info>(ClientHelper::DoRequestVipInfo);
}

void LobbyLoadingLayer::loadRedEnvelopInfo()
{
    load<res_red_envelope_list>(ClientHelper::DoRequestRedPkgList);
}

void LobbyLoadingLayer::loadLevelUpInfo()
{
    load<res_level_up_info>(ClientHelper::DoGetLevelUpInfo);
}

void LobbyLoadingLayer::loadFriendsList()
{
    velk::Log::Verbose(velk::kTraceTag, "Get Friends List");
    // Each page is appended to this list, so it has to be emptied before the first one is asked
    // for; otherwise a second login would show the friends twice.
    hub().friends().friends.clear();
    // The list needs several replies, so it cannot go through load, which advances after one. Here
    // take stores each page, and only done can move the loading on.
    PagedReply::listen<res_get_friends_list>(
        this, {
                  .ask = [this](int page) { onLoadFriends(page); },
                  .number = [](const res_get_friends_list& page) { return int(page.page); },
                  .isLast = LobbyLoadReplies::isLastFriendsPage,
                  .take =
                      [](const res_get_friends_list& page) {
                          velk::Log::Verbose(velk::kTraceTag, "Get Friends List2");
                          LobbyLoadReplies::store(page);
                      },
                  .done = [this](PagedReply::End end) { onFriendsLoaded(end); },
              });
}

void LobbyLoadingLayer::onLoadFriends(int page)
{
    if (page > 1)
        velk::Log::Verbose(velk::kTraceTag, "Get Friends List4");
    // Each page asked for counts as progress; a long list would otherwise add up to one silent
    // step and raise the restart question.
    mSecondsStill = 0;
    // The handler is empty because the pages are received by the listener that loadFriendsList has
    // set up.
    ClientHelper::DoGetFriendsList(page, {});
}

void LobbyLoadingLayer::onFriendsLoaded(PagedReply::End end)
{
    // The parser's alert has told of a bad page, and the loading stops there like any other step. A list that
    // repeats a page or never ends is kept as far as it went.
    if (end == PagedReply::End::kBadFrame)
        return;
    velk::Log::Verbose(velk::kTraceTag, "Get Friends List3");
    nextStep();
}

void LobbyLoadingLayer::loadCommonInfo()
{
    load<res_get_common_info>(ClientHelper::DoGetCommonInfo);
}

void LobbyLoadingLayer::loadGameList()
{
    load<res_game_list>(ClientHelper::DoRequestGameList);
}

void LobbyLoadingLayer::loadServerTime()
{
    load<res_get_server_time>(ClientHelper::DoGetRealTime);
}

void LobbyLoadingLayer::loadGameSwitch()
{
    load<res_get_game_switches>(ClientHelper::DoReqGames);
}

void LobbyLoadingLayer::loadRemoteSource()
{
    scheduleOnce("RemoteSrc", kRemoteSourceDelay, [this](float) {
        const RemoteConfig& config = *RemoteConfig::Get();
        if (Locz::Get()->remote) {
            // The ticket pictures need both switches, the other remote sources only the first.
            // Nothing here listens for the end of these downloads, so the loading does not depend
            // on them.
            if (config.tickets_use) {
                RemoteSource& tickets = SourceMaper::Get()->getLoader(SourceMaper::kTicketGroup);
                tickets.preLoad();
                tickets.start();
            }
            SourceMaper::Get()->preLoadSource();
        }
        // The data is the call's return value, so this callback lasts as long as the fetch does.
        AchieveConfig::Get()->load(Zorv::GetDataOfURL(config.u_achieve_url));
        nextStep();
    });
}

void LobbyLoadingLayer::loadGeoData()
{
    scheduleOnce("City", 0, [this](float) {
        if (RemoteConfig::Get()->z_city_use && !Locz::Get()->isOutsea()) {
            const std::string city = Zorv::GetCityFromIP();
            // Without a city the address stays as it was and nothing is sent, but the step still
            // ends as usual.
            if (!city.empty()) {
                ClientHelper::DoUpdateCity(city);
                hub().self->address = city;
            }
        }
        nextStep();
    });
}

void LobbyLoadingLayer::initStuff()
{
    scheduleOnce("InitStuff", 0, [this](float) {
        IAP::InitShop();
        IAP::TryVerifyShopOrder();
        nextStep();
    });
}

void LobbyLoadingLayer::enterGame()
{
    if (RemoteConfig::Get()->avatar_use) {
        velk::Log::Verbose(velk::kTraceTag, "start avatar thread");
        AvatarMng::Get()->startLoadThread();
    }
    // The check takes the time stored by the server time step and has to come before k_tovramelina
    // is read below.
    RemoteConfig::Get()->checkTovramelina(Global::Now());
    if (RemoteConfig::Get()->k_tovramelina)
        return enterFishing();
    Screens::showLobby(false);
    ClientHelper::DoLogAction(FunnelNode::kLobbyEntered);
}

void LobbyLoadingLayer::enterFishing()
{
    GameMng& games = hub().games();
    // Set before the request, because on success showLobby(true) opens the room list of the
    // current game. If the list is too short to hold the fishing game, no game is chosen.
    games.currentGame = games.count() >= kFishingSlots ? kGameFishing : GameMng::kNoGame;
    const std::shared_ptr<CGameInfoBase> fishing = games.getGameInfo(size_t(games.currentGame));
    // Without a fishing record the request still goes out, with server type 0, and the server's
    // result decides.
    const int serverType = fishing ? fishing->serverType : 0;

    ReplyOptions options{.wait = false};
    options.onMalformed = [] { Zorv::ShowAlert("Error", "Error msg"); };
    ClientHelper::DoRequestEnterGame(
        serverType, awaitReply(
                        this,
                        [](const res_enter_game& reply) {
                            velk::Log::Verbose(velk::kTraceTag, "enter game result: %d", int(reply.result));
                            // Only 0 lets the player in. Any other result is shown in the alert,
                            // and the loading screen stays behind it.
                            if (reply.result == 0)
                                return Screens::showLobby(true);
                            // The loading keeps the dialog layer hidden until the lobby is in; a refusal must be seen
                            // now.
                            GameScene::Get()->menuLayer()->setVisible(true);
                            GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"),
                                                                 TextMng::getFmt("ErrorMsg_DD", 353, int(reply.result)),
                                                                 TextMng::get("OK"), {}, false));
                        },
                        std::move(options)));
}
