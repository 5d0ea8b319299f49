/// The lobby: the game page with its machines, the buttons to the hall's dialogs with their red marks, the player's
/// own panel and the side menu. Choosing a game swaps the game page for that game's room list.
#pragma once

#include "GameLayerBase.h"

class BeginnerGift;
class ButtonCrate;
class LobbyCasinoLayer;
class LobbyGameLayer;
class MarkButton;
class SideMenu;
class SimpleProfileNode;

class LobbyLayer : public GameLayerBase {
public:
    /// Back from a room it opens on the current game's room list, otherwise on the game page with the hall's music.
    explicit LobbyLayer(bool backFromRoom);

    /// The game page's choice, after the page's own checks.
    void onTryEnterGame(int gameKind);
    void onEnterGame(int gameKind, int serverGameType);
    void onEnterGameOK(int gameKind);
    /// The room list's way back.
    void onLeaveGame();

    void onSelfInfoChange() override;
    void onSelfScoreChange() override;
    void onCrateInfoChange() override;
    void onShopItemUpdate(int shopIndex) override;
    void onGameEvent(const std::string& name, int64_t value) override;
    void onUpdateActivityState() override;
    void onUpdateMailState() override;
    void onUpdateBagState() override;
    void onUpdateAvatarMark() override;
    void onUpdateRankState() override;
    void onUpdateFriends() override;
    void onSnatchWin() override;

    LobbyGameLayer* gamePage() const { return mGamePage; }
    /// Null while the game page shows.
    LobbyCasinoLayer* roomPage() const { return mRoomPage; }

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    void buildButtons();
    void buildPanels();
    /// The day's dialogs that open by themselves, the last one on top.
    void popAutomaticDialogs();

    engine::WeakRef<MarkButton> mActivity;
    engine::WeakRef<MarkButton> mMail;
    engine::WeakRef<MarkButton> mRank;
    engine::WeakRef<MarkButton> mTicket;
    engine::WeakRef<MarkButton> mBag;
    engine::WeakRef<MarkButton> mFriends;
    engine::WeakRef<BeginnerGift> mNewbie;
    engine::WeakRef<ButtonCrate> mCrate;
    SideMenu* mSideMenu = nullptr;
    LobbyGameLayer* mGamePage = nullptr;
    engine::WeakRef<LobbyCasinoLayer> mRoomPage;
    SimpleProfileNode* mProfile = nullptr;
};
