/// How lower code opens the screens above it. Screens.cpp defines these, and is the map of every screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class CPlayerDetailInfo;
class ChatPanel;
struct CItemPair;
struct res_gift_list;

namespace Screens {

using Callback = std::function<void()>;

// Start-up

void runFirstScene();
/// The hall's backdrop alone, behind a question of the host's before the first scene.
void showStartBackdrop();
/// Replaces the running scene. The flag is handed on to the login screen.
void showWelcome(bool flag);

// Lobby

/// After a successful login: the player's data is loaded, then the lobby opens.
void showLobbyLoading();
/// Coming from a room it opens on that game's room list, otherwise on the game page.
void showLobby(bool fromRoom);

// Games

/// Sets the game's data up for the room that the player has entered, and shows its loading layer.
void showGameLoading(int gameKind, int roomIndex);
void openFishHelp();
/// The water-margin slot's collection of full boards, from the lobby or from a room (perhaps the special room).
void openFullWin(bool fromRoom = false, bool inSpecialRoom = false);
/// The three-board slot's.
void openThreeBoardFullWin();

// Help and support

/// The sliders for the sound and music volumes.
void openSound();
/// That game's rules; the general page for `GameMng::kNoGame`.
void openHelp(int gameKind);
void openSupport();
void openWebPage(const std::string& url, const std::string& title);

// Player and social dialogs

/// The caller adds it.
ChatPanel* makeChatPanel();
/// An empty pointer stands for the signed-in player. `onFriendRemoved` runs when the player is removed from the
/// friends there.
void openProfile(const std::shared_ptr<CPlayerDetailInfo>& player, Callback onFriendRemoved = {});
/// With `refresh`, a stale card is fetched first.
void openProfileOf(uint32_t uid, bool refresh, Callback onFriendRemoved = {});
/// The real-name form, unless the player has passed it on this device; `onPassed` runs once they have.
void checkRealName(Callback onPassed);
/// That player's achievements. `onMarkCleared`, which may be empty, runs whenever a new achievement has been seen.
void openAchievements(uint32_t uid, Callback onMarkCleared);
/// A letter to that player.
void openLetter(uint32_t uid);
/// Binds a tourist's account to a name and a password; `onBound` runs once it has.
void openBindAccount(Callback onBound);
/// The new level in large digits.
void openLevelUp(int level, Callback onClose);
/// Tells of the gift that waits at that level.
void openLevelGiftNotice(int level);
void openFriends();
void openMail();
void openBag();
void openRank();
void openVipLevelUp(int vipLevel, const std::vector<CItemPair>& rewards);
/// The gifts of each level, to be claimed once.
void openLevelGift();

// Economy and daily dialogs

/// For `MenuLayer::showMenuBox`, which adds it.
engine::Node* makeCrateBox(Callback onClose);
void updateCrateBox(engine::Node& box);
void openStore();
/// The report of a problem with a recharge.
void openFeedback();
void openMonthCard();
/// (false, 0) opens at the player's own level, with a button to the store.
void openVip(bool next = false, int shopEntry = 0);
void openVipShop();
void openNewbie();
void openBank();
/// The activity page; `automatic` when the lobby opens it by itself.
void openActivity(bool automatic = false);
void openTickets();
/// The weekly sign-in, or with `thirtyDays` the monthly one. `onBack` runs when the weekly one closes by its button.
void openSignIn(bool thirtyDays, Callback onBack);
void openPrayer(uint32_t uid);
void openWelfare(const res_gift_list& gifts);
enum PayWay : int { kPayWeChat = 1, kPayAlipay = 2 };
void openPayWay(std::function<void(int)> onChosen);

} // namespace Screens
