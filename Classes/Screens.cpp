/*
 * Puts the concrete screens behind free functions, so a caller needs none of the dialog headers
 * included here. Start-up screens replace the whole scene, the lobby replaces the game inside the
 * current `GameScene`, and dialogs go to `GameScene::ShowMenu` or to the dialog class's own
 * opener. Callbacks are handed on to the dialog; where none is needed or shown, `checkRealName`
 * and `openLevelUp` run them directly.
 */
#include "Screens.h"
#include "GameSlots/SlotMenuFullWin.h"

#include "GameFish2/MenuFishHelp.h"
#include "GameScene.h"
#include "Games.h"
#include "Lobby/LobbyLayer.h"
#include "Lobby/LobbyLoadingLayer.h"
#include "Login/WelcomeScene.h"
#include "Menu/MenuAchieve.h"
#include "Menu/MenuActivity.h"
#include "Menu/MenuBag.h"
#include "Menu/MenuBank.h"
#include "Menu/MenuBindAccount.h"
#include "Menu/MenuBox.h"
#include "Menu/MenuChat.h"
#include "Menu/MenuFeedback.h"
#include "Menu/MenuFriends.h"
#include "Menu/MenuHelpEach.h"
#include "Menu/MenuKexoMai.h"
#include "Menu/MenuLetter.h"
#include "Menu/MenuLevelGift.h"
#include "Menu/MenuLevelUp.h"
#include "Menu/MenuLevelUp2.h"
#include "Menu/MenuMCard.h"
#include "Menu/MenuMail.h"
#include "Menu/MenuNewbie.h"
#include "Menu/MenuPrayJoss.h"
#include "Menu/MenuProfile.h"
#include "Menu/MenuRank.h"
#include "Menu/MenuRealName.h"
#include "Menu/MenuSignin.h"
#include "Menu/MenuSignin2.h"
#include "Menu/MenuSound.h"
#include "Menu/MenuStore.h"
#include "Menu/MenuSupport.h"
#include "Menu/MenuTickk.h"
#include "Menu/MenuVip.h"
#include "Menu/MenuVipLevelUp.h"
#include "Menu/MenuVipShop.h"
#include "Menu/MenuWebView.h"
#include "Menu/MenuWelfare.h"
#include "MySrc.h"
#include "engine/Stage.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace Screens {

// Start-up

void runFirstScene()
{
    WelcomeScene::RunFirstScene();
}

// Uses a bare scene with one sprite, so it does not depend on a `GameScene`.
void showStartBackdrop()
{
    auto* scene = new engine::Scene;
    scene->addChild(LoadSprite(MySrc::SrcLobbyBG));
    engine::stage().replaceScene(scene);
}

void showWelcome(bool flag)
{
    engine::stage().replaceScene(new WelcomeScene(flag));
}

// Lobby

void showLobbyLoading()
{
    // The scene pointer is used directly, so a `GameScene` must exist before this call. The same
    // holds for `showLobby`.
    GameScene::Get()->replaceGame(new LobbyLoadingLayer);
}

void showLobby(bool fromRoom)
{
    GameScene::Get()->replaceGame(new LobbyLayer(fromRoom));
}

// Games

void showGameLoading(int gameKind, int roomIndex)
{
    // The table row knows how to enter its own game, so a new game needs a row there and no case
    // here. An unknown kind is logged and the current screen stays.
    if (const Games::Row* game = Games::find(gameKind))
        game->enterRoom.call(roomIndex);
    else
        velk::Log::Error(velk::kTraceTag, "no game of kind %d to enter", gameKind);
}

void openFishHelp()
{
    GameScene::ShowMenu(new MenuFishHelp);
}

// Both flags are plain bools, so keep their order in step with the `MenuFullWin` constructor: a
// swap would compile.
void openFullWin(bool fromRoom, bool inSpecialRoom)
{
    GameScene::ShowMenu(new MenuFullWin(fromRoom, inSpecialRoom));
}

void openThreeBoardFullWin()
{
    GameScene::ShowMenu(new YZMMenuFullWin(true));
}

// Help and support

void openSound()
{
    GameScene::ShowMenu(new MenuSound);
}

void openHelp(int gameKind)
{
    GameScene::ShowMenu(new MenuHelpEach(gameKind));
}

void openSupport()
{
    MenuSupport::Show();
}

void openWebPage(const std::string& url, const std::string& title)
{
    MenuWebView::Show(url, title);
}

// Player and social dialogs

ChatPanel* makeChatPanel()
{
    return new MenuChat;
}

// The callback is moved, since nothing here needs it once the dialog has it.
void openProfile(const std::shared_ptr<CPlayerDetailInfo>& player, Callback onFriendRemoved)
{
    GameScene::ShowMenu(new MenuProfile(player, std::move(onFriendRemoved)));
}

void openProfileOf(uint32_t uid, bool refresh, Callback onFriendRemoved)
{
    MenuProfile::OpenMenuProfileOther(uid, refresh, std::move(onFriendRemoved));
}

void openAchievements(uint32_t uid, Callback onMarkCleared)
{
    GameScene::ShowMenu(new MenuAchieve(uid, std::move(onMarkCleared)));
}

void openLetter(uint32_t uid)
{
    GameScene::ShowMenu(new MenuLetter(uid));
}

void openBindAccount(Callback onBound)
{
    GameScene::ShowMenu(new MenuBindAccount(std::move(onBound)));
}

// For a player already passed, the callback runs before this function returns, so a caller must be
// ready for that. It is called without a test and so must not be empty.
void checkRealName(Callback onPassed)
{
    if (MenuRealName::IsRealNamed())
        onPassed();
    else
        GameScene::ShowMenu(new MenuRealName(std::move(onPassed)));
}

// The callback is copied into the dialog, not moved, because it is needed again when `ShowMenu`
// reports that nothing was shown. Running it here keeps a caller that waits for the close from
// being stuck.
void openLevelUp(int level, Callback onClose)
{
    if (!GameScene::ShowMenu(new MenuLevelUp2(level, onClose)) && onClose)
        onClose();
}

// This notice is the `MenuLevelUp` dialog, while `openLevelUp` shows `MenuLevelUp2`; take care not
// to mix them up.
void openLevelGiftNotice(int level)
{
    GameScene::ShowMenu(new MenuLevelUp(level));
}

void openVipLevelUp(int vipLevel, const std::vector<CItemPair>& rewards)
{
    GameScene::ShowMenu(new MenuVipLevelUp(vipLevel, rewards));
}

void openLevelGift()
{
    GameScene::ShowMenu(new MenuLevelGift);
}

void openFriends()
{
    GameScene::ShowMenu(new MenuFriends);
}

void openMail()
{
    GameScene::ShowMenu(new MenuMail);
}

void openBag()
{
    MenuBag::OpenBag();
}

void openRank()
{
    GameScene::ShowMenu(new MenuRank);
}

// Economy and daily dialogs

engine::Node* makeCrateBox(Callback onClose)
{
    // Returned as a plain node, so the caller can place the box without knowing its class.
    return new MenuBox(std::move(onClose));
}

// The cast is unchecked: pass only a node that came from `makeCrateBox`, as any other is undefined
// behaviour.
void updateCrateBox(engine::Node& box)
{
    static_cast<MenuBox&>(box).updateBox();
}

void openStore()
{
    GameScene::ShowMenu(new MenuStore);
}

void openFeedback()
{
    GameScene::ShowMenu(new MenuFeedback);
}

void openMonthCard()
{
    GameScene::ShowMenu(new MenuMCard);
}

void openVip(bool next, int shopEntry)
{
    GameScene::ShowMenu(new MenuVip(next, shopEntry));
}

void openVipShop()
{
    GameScene::ShowMenu(new MenuVipShop);
}

void openNewbie()
{
    GameScene::ShowMenu(new MenuNewbie);
}

void openBank()
{
    GameScene::ShowMenu(new MenuBank);
}

void openActivity(bool)
{
    GameScene::ShowMenu(new MenuActivity(false));
}

void openTickets()
{
    GameScene::ShowMenu(new MenuTickk({}, false));
}

// Only the ordinary dialog takes `onBack`. With `thirtyDays` set it is never called, so no caller
// should wait for it.
void openSignIn(bool thirtyDays, Callback onBack)
{
    if (thirtyDays)
        GameScene::ShowMenu(new MenuSignin2);
    else
        GameScene::ShowMenu(new MenuSignin(std::move(onBack), {}));
}

void openPrayer(uint32_t uid)
{
    MenuPrayJoss::Open(uid);
}

// Goes through `ShowMenuDelay`, where the other dialogs built here use `ShowMenu`.
void openWelfare(const res_gift_list& gift)
{
    GameScene::ShowMenuDelay(new MenuWelfare(gift));
}

// Without a `GameScene` no dialog is made and `onChosen` is never called, so a caller cannot count
// on an answer.
void openPayWay(std::function<void(int)> onChosen)
{
    if (GameScene::Get())
        GameScene::ShowMenu(new MenuKexoMai(onChosen));
}

} // namespace Screens
