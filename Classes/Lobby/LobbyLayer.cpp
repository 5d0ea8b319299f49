/*
 * Runs the lobby screen: it builds the buttons that the configuration switches on, keeps their
 * marks current, and swaps between the game page and one game's room page. A choice on the game
 * page is validated, its resources are loaded if needed, the server is asked, and a granted reply
 * brings up the room page; leaving that page reverses the swap. GameMng's currentGame records the
 * choice and lets a new lobby reopen the right rooms. Buttons that may be absent are checked
 * before use, whereas the profile and game page must exist before the update methods run.
 */
#include "Lobby/LobbyLayer.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/LocalSave.h"
#include "Config/Locz.h"
#include "Config/MySceneLoading.h"
#include "Config/RemoteConfig.h"
#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/GameMng.h"
#include "Data/ShopItemMng.h"
#include "Data/SignInData.h"
#include "Data/StateMng.h"
#include "GameScene.h"
#include "Global.h"
#include "Guarded.h"
#include "Lobby/LobbyCasinoLayer.h"
#include "Lobby/LobbyGameLayer.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuLayer.h"
#include "NoticeLayer.h"
#include "Part/AvatarIcon.h"
#include "Part/BeginnerGift.h"
#include "Part/ButtonCrate.h"
#include "Part/ButtonPray.h"
#include "Part/MarkButton.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/SimpleProfileNode.h"
#include "Protocol/LobbyMessages.h"
#include "Reply.h"
#include "SDK/ExTrack.h"
#include "Screens.h"
#include "shared/android/Alert.h"
#include "velk/Exception.h"
#include "velk/Log.h"
#include "velk/PerRun.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobby {
const SpriteInfo spBottom{"image_lobby_lobby_bottom.png"};
const ButtonInfo3 btFriends{"image_lobby_bt_friends.png", 2};
const ButtonInfo3 btMail{"image_lobby_bt_mail.png", 2};
const ButtonInfo3 btBag{"image_lobby_bt_bag.png", 2};
const ButtonInfo3 btRank{"image_lobby_bt_rank.png", 2};
const ButtonInfo3 btBank{"image_lobby_bank.png", 2};
const ButtonInfo3 btMCard{"image_lobby_mcard.png", 2};
const ButtonInfo3 btActivity{"image_lobby_bt_activity.png", 2};
const ButtonInfo3 btTicket{"image_lobby_bt_ticket.png", 2};

const Vec2 kBottomBar{0, -320};
const Vec2 kProfile{-627, -367};
/// The first place of each row, from the middle; each next one is a button's step further in.
const Vec2 kBottomRow{601, -325};
const Vec2 kTopRightRow{601, 319};
const Vec2 kTopLeftRow{-467, 319};
constexpr float kButtonStep = 120;

// The bar and buttons lie above the game page, so they stay in view when a room page takes its
// place at the same depth.
enum Depth : int { kGamePage = 0, kBar = 2, kButtons = 4, kCrate = 5, kSideMenu = 6 };
} // namespace SrcLobby

namespace {

/// The day's activity and the pack offer open once a run of the game.
velk::PerRun<bool> sActivityShown;

DataMng& hub()
{
    return *DataMng::Get();
}

const RemoteConfig& config()
{
    return *RemoteConfig::Get();
}

void setMark(const engine::WeakRef<MarkButton>& button, bool shown)
{
    // Covers a button that the configuration left out as well as one that has since been removed,
    // so callers need no test of their own.
    if (button)
        button->setMark(shown);
}

/// Places a row's buttons side by side, with no gap for one that is switched off.
void layRow(const std::vector<engine::Node*>& row, engine::Vec2 first, float step)
{
    // The step's sign gives the direction: from 601 with -120 the places are 601, 481, 361; from
    // -467 with +120 they are -467, -347.
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->setPosition(ccex::P::middle(first.x + step * float(i), first.y));
}

} // namespace

LobbyLayer::LobbyLayer(bool backFromRoom) : GameLayerBase("lobby")
{
    const CPlayerDetailInfo& self = *hub().self;
    ExTrack::LogUser(std::to_string(self.uid), self.vipLevel);
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();

    addChild(LoadSprite(SrcLobby::spBottom), SrcLobby::kBar)->setPosition(ccex::P::middle(SrcLobby::kBottomBar));
    // Buttons and panels come before the updates below, which set marks on them and use mProfile
    // without a test.
    buildButtons();
    buildPanels();

    // Coming back from a room reopens that game's room page directly, with no new enter request,
    // and the hall music is not started here.
    if (backFromRoom)
        onEnterGameOK(hub().games().currentGame);
    else
        Audio::getInstance()->playMusic("sound_hall.mp3");

    onUpdateActivityState();
    onUpdateMailState();
    onUpdateBagState();
    onUpdateAvatarMark();
    onUpdateRankState();
    onUpdateFriends();
    onSnatchWin();
    // Done after the new page is built, so textures it already uses are not dropped and loaded
    // again.
    engine::textures::removeUnused();
    // Must follow buildButtons, since the dialogs depend on whether mNewbie was made. Inside a
    // constructor the call resolves to this class's own handler.
    onGameEvent("check_auto_pop", 0);
    onGameEvent("check_unlock_tip", 0);
}

void LobbyLayer::buildButtons()
{
    using namespace SrcLobby;

    const RemoteConfig& on = config();
    std::vector<Node*> bottom, topRight, topLeft;
    // Makes a marked button, puts it in the row and returns it, so that the caller can keep it for
    // later mark updates. Nodes that need no such handle go through add.
    const auto mark = [this](std::vector<Node*>& row, const ButtonInfo3& info, std::function<void()> open) {
        auto* button = addChild(new MarkButton(info, std::move(open), false), kButtons);
        row.push_back(button);
        return button;
    };
    const auto add = [this](std::vector<Node*>& row, Node* button, int z = kButtons) {
        row.push_back(addChild(button, z));
    };

    if (on.lob_shop)
        add(bottom, new ButtonStore);
    if (on.lob_vip)
        add(bottom, new ButtonVip);
    if (on.lob_friend)
        mFriends = mark(bottom, btFriends, [] {
            Screens::openFriends();
            // Opening the friends page counts as having seen the news, so the marks are cleared
            // right away.
            DataMng::Get()->friends().clearMarks();
        });
    if (on.lob_mail)
        mMail = mark(bottom, btMail, Screens::openMail);
    if (on.lob_bag) {
        mBag = mark(bottom, btBag, Screens::openBag);
        mBag->setMark(hub().state().hasNewProp());
    }
    if (on.lob_rank)
        mRank = mark(bottom, btRank, Screens::openRank);
    if (on.lob_yinhang)
        mark(bottom, btBank, Screens::openBank);

    if (on.lob_box) {
        mCrate = new ButtonCrate;
        // The crate gets its own depth, one above the other buttons.
        add(topRight, mCrate, kCrate);
    }
    if (on.lob_mcard)
        mark(topRight, btMCard, Screens::openMonthCard);
    if (on.lob_vip_store && !on.k_banhao)
        add(topRight, new ButtonVipStore);
    // Added last to its row, so removing the gift later leaves no hole between the other buttons.
    if (on.lob_newbie && !on.k_banhao && hub().shop().isNewbieAvailible()) {
        velk::Log::Verbose(velk::kTraceTag, "newbie");
        mNewbie = new BeginnerGift(true);
        add(topRight, mNewbie);
        velk::Log::Verbose(velk::kTraceTag, "newbie end");
    }

    if (on.lob_pray)
        add(topLeft, new ButtonPray(hub().self->uid));
    if (on.lob_act)
        mActivity = mark(topLeft, btActivity, [] { Screens::openActivity(); });
    if (on.tickets_use)
        mTicket = mark(topLeft, btTicket, Screens::openTickets);

    // Laid out only once the rows are complete, so switched-off buttons take no place. Both
    // right-hand rows grow leftwards, the left-hand one rightwards.
    layRow(bottom, kBottomRow, -kButtonStep);
    layRow(topRight, kTopRightRow, -kButtonStep);
    layRow(topLeft, kTopLeftRow, kButtonStep);
}

void LobbyLayer::buildPanels()
{
    using namespace SrcLobby;

    mSideMenu = addChild(new SideMenu({}), kSideMenu);
    mGamePage = addChild(new LobbyGameLayer([this](int kind) { onTryEnterGame(kind); }), kGamePage);
    mProfile = addChild(new SimpleProfileNode, kButtons);
    mProfile->setPosition(ccex::P::middle(kProfile));
    // Fills the new profile at once; mProfile has to be assigned before this call.
    onSelfInfoChange();
}

void LobbyLayer::onEnterFinished()
{
    GameScene::Get()->menuLayer()->setVisible(true);
    if (config().chat_use) {
        GameScene::Get()->noticeLayer()->loadChatNode();
        GameScene::Get()->noticeLayer()->showChatGuide();
    }
}

// The chat guide stands over the lobby's own layout; over a room it would cover the room's first guides.
void LobbyLayer::onExitStarted()
{
    // The scene is tested because the lobby may be leaving when there is no scene any more.
    if (GameScene* scene = GameScene::Get())
        scene->noticeLayer()->hideChatGuide();
}

// Choosing a game

void LobbyLayer::onTryEnterGame(int gameKind)
{
    GameMng& games = hub().games();
    // A kind outside the list becomes kNoGame. The choice is stored before the server answers, and
    // the constructor reads it when the player comes back from a room.
    games.currentGame = gameKind >= 0 && size_t(gameKind) < games.count() ? gameKind : GameMng::kNoGame;
    const std::shared_ptr<CGameInfoBase> game = games.getGameInfo(size_t(games.currentGame));
    // A missing game and one with a server type below 1 are treated alike: a notice is shown and
    // no request is sent.
    if (!game || game->serverType < 1) {
        GameScene::ShowMenu(
            new MenuAlert(TextMng::get("Tip"), TextMng::get("NewGameTips"), TextMng::get("OK"), {}, false));
        return;
    }
    const int serverType = game->serverType;
    // Loading is skipped when resources are not remote or the game's are already present.
    // Otherwise the loading scene calls onEnterGame itself when it has finished.
    if (!Locz::Get()->remote || SourceMaper::Get()->isSourceOKForGame(gameKind))
        return onEnterGame(gameKind, serverType);
    engine::stage().pushScene(new MySceneLoading(
        guarded(this, [this, gameKind, serverType] { onEnterGame(gameKind, serverType); }), [] {},
        SourceMaper::Get()->getGameSourceNames(gameKind)));
}

void LobbyLayer::onEnterGame(int gameKind, int serverGameType)
{
    const std::shared_ptr<CGameInfoBase> game = hub().games().getGameInfo(size_t(gameKind));
    // Checked again because a loading scene may have run since the type was read; a game that is
    // gone or has changed type must not be requested under the old number.
    if (!game || game->serverType != serverGameType)
        throw velk::Exception("Nil");

    ReplyOptions options;
    options.onMalformed = [] { Zorv::ShowAlert("Error", "Error msg"); };
    ClientHelper::DoRequestEnterGame(
        serverGameType,
        awaitReply(
            this,
            [this, gameKind](const res_enter_game& reply) {
                velk::Log::Verbose(velk::kTraceTag, "enter game result: %d", int(reply.result));
                // Only result 0 opens the rooms. Any other value leaves the game page in place and
                // shows the message id together with the result code.
                if (reply.result == 0)
                    return onEnterGameOK(gameKind);
                GameScene::ShowMenuLit(new MenuAlert(
                    TextMng::get("Tip"), TextMng::getFmt("ErrorMsg_DD", res_enter_game::kId, int(reply.result)),
                    TextMng::get("OK"), {}, false));
            },
            std::move(options)));
}

void LobbyLayer::onEnterGameOK(int gameKind)
{
    // The game page is hidden, not removed, so its machines and strip position are still there
    // when the player leaves the game.
    mGamePage->setVisible(false);
    // Taking the game page's depth keeps the room page under the bottom bar and the buttons.
    mRoomPage = addChild(new LobbyCasinoLayer(gameKind, [this] { onLeaveGame(); }), mGamePage->zOrder());
}

void LobbyLayer::onLeaveGame()
{
    mGamePage->setVisible(true);
    // Called from the room page's own reply handler, which does nothing more after this callback.
    // Clearing the pointer keeps later code from reaching the removed page.
    if (mRoomPage)
        mRoomPage->removeFromParent();
    mRoomPage = nullptr;
    hub().games().currentGame = GameMng::kNoGame;
}

// Events

void LobbyLayer::onGameEvent(const std::string& name, int64_t value)
{
    if (name == "check_unlock_tip") {
        mGamePage->checkUnlockTip();
    } else if (name == "check_auto_pop") {
        const CPlayerDetailInfo& self = *hub().self;
        // A new player meets the hall first.
        if (self.level <= 1 && self.exp == 0)
            return;
        popAutomaticDialogs();
    }
    GameLayerBase::onGameEvent(name, value);
}

void LobbyLayer::popAutomaticDialogs()
{
    if (hub().canSignIn) {
        const bool thirtyDays = hub().signInDays().size() >= 30;
        // Signing in can change the activity mark, so it is refreshed through the callback, which
        // may run long after this method has returned.
        Screens::openSignIn(thirtyDays, guarded(this, [this] { onUpdateActivityState(); }));
    }

    // The flag is set before anything is opened, so a lobby built again in the same run skips both
    // the activity and the pack offer.
    if (!*sActivityShown) {
        *sActivityShown = true;
        const std::vector<ActivityConfig>& activities = config().getActConfigs();
        const int index = RemoteConfig::Get()->mAutoActIndex;
        // The index comes from the configuration, so a negative one or one past the list simply
        // opens no activity.
        if (index >= 0 && size_t(index) < activities.size()) {
            const ActivityConfig& activity = activities[size_t(index)];
            const int64_t now = Global::Now();
            // A begin time of 0 means no time limit; otherwise both ends are included. For 100 to
            // 200, the activity still opens at 200 but not at 201.
            if (activity.timeBegin == 0 || (activity.timeBegin <= now && now <= activity.timeEnd)) {
                if (activity.open == "shop")
                    Screens::openStore();
                Screens::openWebPage(activity.url, activity.name);
            }
        }
        // The beginner's gift takes precedence: the VIP shop is offered only when no gift button
        // exists.
        if (mNewbie)
            Screens::openNewbie();
        else if (config().lob_vip_store && !config().k_banhao)
            Screens::openVipShop();
    }

    const CommonInfoMng& card = hub().commonInfo();
    // This lies outside the once-a-run block, so the card is offered at each check while it can be
    // collected and has days left.
    if (config().lob_mcard_pop && card.monthCardCollectable && card.monthCardDaysLeft != 0)
        Screens::openMonthCard();
}

void LobbyLayer::onSelfInfoChange()
{
    mProfile->updateInfo();
    mProfile->updateScore();
}

void LobbyLayer::onSelfScoreChange()
{
    // A change of score alone leaves the rest of the profile untouched; onSelfInfoChange refreshes
    // both.
    mProfile->updateScore();
}

void LobbyLayer::onCrateInfoChange()
{
    // The crate exists only if lob_box was on when the buttons were built.
    if (mCrate)
        mCrate->updateTime();
}

void LobbyLayer::onShopItemUpdate(int)
{
    if (mNewbie && !hub().shop().isNewbieAvailible()) {
        mNewbie->removeFromParent();
        // Cleared so that the next shop update does not remove it twice and popAutomaticDialogs no
        // longer offers the gift.
        mNewbie = nullptr;
    }
}

void LobbyLayer::onUpdateActivityState()
{
    setMark(mActivity, Global::hasNewActivity());
}

void LobbyLayer::onUpdateMailState()
{
    setMark(mMail, Global::hasNewMail());
}

void LobbyLayer::onUpdateBagState()
{
    setMark(mBag, hub().state().hasNewProp());
}

void LobbyLayer::onUpdateAvatarMark()
{
    mProfile->avatar()->setMark(Global::hasAvatarMark());
}

void LobbyLayer::onUpdateRankState()
{
    // The mark stays until the ranking has been shown today, and so returns each day.
    setMark(mRank, !Global::IsToday(LocalSave::Get()->getLastRankShow()));
}

void LobbyLayer::onUpdateFriends()
{
    setMark(mFriends, hub().friends().marks != 0);
}

void LobbyLayer::onSnatchWin() {}
