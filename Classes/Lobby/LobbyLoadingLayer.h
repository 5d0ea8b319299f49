/// The screen between a successful login and the lobby: it fetches the player's data, one request after the other,
/// and then opens the lobby.
///
/// A step has no time-out of its own and shows no wait. A reply that does not parse stops the loading where it is,
/// after the parser's alert, and so does one that is lost while the connection lives: a step that has gone unanswered
/// as long as a lost reply would asks whether to restart. A lost connection is the heartbeat's business.
#pragma once

#include "GameLayerBase.h"
#include "PagedReply.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <functional>
#include <vector>

class LobbyLoadingLayer : public GameLayerBase {
public:
    using Step = std::function<void()>;

    LobbyLoadingLayer();

    /// Fills the list of steps and runs the first.
    void start();
    /// Moves the bar on, and runs the next step; after the last it leaves.
    void nextStep();
    /// Opens the lobby, or in the fishing edition's hours the fishing rooms.
    void enterGame();

    /// These two touch no screen, and may run whatever is shown. `done` may be empty.
    static void LoadSignInInfo(Step done);
    static void LoadShopInfo(Step done);

    /// The steps that have been started.
    int startedSteps() const { return mDone; }
    int stepCount() const { return static_cast<int>(mSteps.size()); }

private:
    void buildScreen();
    /// A warning for an account that lives on this device only, or the plain loading text.
    static std::string loadingText();
    void setProgress();
    /// Counts the seconds since the loading last moved on.
    void watchProgress(float seconds);

    /// Sends a request, stores its reply in the data hub and goes on.
    template <class Reply, class Send>
    void load(Send send);

    void loadMyDetailInfo();
    void loadItemsInfo();
    void loadMailsInfo();
    void loadCrateInfo();
    void loadVipInfo();
    void loadRedEnvelopInfo();
    void loadLevelUpInfo();
    void loadFriendsList();
    void onLoadFriends(int page);
    void onFriendsLoaded(PagedReply::End end);
    void loadCommonInfo();
    void loadGameList();
    void loadServerTime();
    void loadGameSwitch();
    void loadRemoteSource();
    void loadGeoData();
    void initStuff();

    /// The fishing edition goes straight into the fishing game's rooms.
    void enterFishing();

    std::vector<Step> mSteps;
    int mDone = 0;
    float mSecondsStill = 0;
    bool mAskingWhetherToRestart = false;
    engine::WeakRef<engine::Sprite> mProgressLine;
    engine::WeakRef<engine::Label> mLabel;
};
