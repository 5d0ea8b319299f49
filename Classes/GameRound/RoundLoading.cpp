/*
 * Fetches the room's players behind a loading screen, stores them for the game and then puts the
 * game's main layer in place. The constructor builds the screen, queues the player step and starts
 * it at once. Parts of the list pass through takePlayers, and onPlayersLoaded counts the step as
 * done and calls nextStep, which moves on. Players are kept either in the roster or through the
 * callbacks of mSetup, so a setup needs one or the other.
 */
#include "GameRound/RoundLoading.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "GameRound/Roster.h"
#include "GameScene.h"
#include "Lobby/OnLobbyEnterRoom.h"
#include "MySrc.h"
#include "WaitLayer.h"
#include "shared/android/Alert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcRoundLoading {
constexpr Vec2 posEntry{667, 375};
const SpriteInfo spProgressBG{"image_loading_progress_bar_bg.png", {667.5, 103}};
const LabelSystemInfo lbPlayers{23, {255, 255, 255, 255}, {667.41f, 155.44f}};
const LabelSystemInfo lbLoading{26, {255, 255, 255, 255}, {666.46f, 40.09f}};
const SpriteInfo spProgressBar{"image_loading_progress_bar.png", {295.5, 103}, Anchor::kLeft};
constexpr const char* kReplaceTimer = "REPLACE SCENE";
enum Z : int { kBackZ = 0, kLabelZ = 1, kBarZ = 2 };
} // namespace SrcRoundLoading

using namespace SrcRoundLoading;

RoundLoading::RoundLoading(Setup setup) : mSetup(std::move(setup))
{
    if (mSetup.music)
        Audio::getInstance()->playMusic(mSetup.music);
    // The nodes must exist before any step runs: updateProgress reads the bar's texture, and the
    // end of the list writes to the players' label.
    buildScreen();
    mSteps.push_back([this] { loadPlayerList(); });
    updateProgress();
    nextStep();
}

void RoundLoading::buildScreen()
{
    addChild(LoadSprite(MySrc::SrcLobbyBG), kBackZ);
    if (Node* entry = mSetup.makeEntry ? mSetup.makeEntry() : nullptr)
        addChild(entry, kBackZ)->setPosition(posEntry);
    addChild(LoadSprite(spProgressBG), kBackZ);
    mPlayersLabel = addChild(LoadLabel(lbPlayers, ""), kLabelZ);
    mLoadingLabel = addChild(LoadLabel(lbLoading, TextMng::get("OnLoading")), kLabelZ);
    mProgressBar = addChild(LoadSprite(spProgressBar), kBarZ);
}

void RoundLoading::updateProgress()
{
    const Size whole = mProgressBar->frame().texture->size();
    // With one step this is 0 / 1 = 0 while it runs and 1 / 1 = 1 afterwards, so the bar goes from
    // no width to its whole width.
    const int done = mSteps.empty() ? 0 : mStepsDone / int(mSteps.size());
    mProgressBar->setTextureRect({0, 0, whole.width * float(done), whole.height});
}

// Runs the step at index mStepsDone without counting it. Whatever ends a step must raise
// mStepsDone before calling here again, or the same step starts anew.
void RoundLoading::nextStep()
{
    updateProgress();
    if (mStepsDone < int(mSteps.size())) {
        mSteps[size_t(mStepsDone)]();
        return;
    }
    scheduleOnce(kReplaceTimer, kReplaceDelay, [this] {
        // Looked up when the timer fires, because the scene may have gone by then.
        GameScene* scene = GameScene::Get();
        if (GameLayerBase* main = scene ? MakeRoomLayer(mSetup.makeMain) : nullptr)
            scene->replaceGame(main, mSetup.mainProjection);
    });
}

void RoundLoading::loadPlayerList()
{
    DataMng::Get()->players().init();
    // Emptied once for the whole list, since takePlayers only adds and runs for each part.
    if (mSetup.roster)
        mSetup.roster->removeAllUsers();
    else
        mSetup.clearPlayers();
    mSetup.loadPlayers(*this);
}

void RoundLoading::beginWait(int replyId)
{
    if (GameScene* scene = GameScene::Get())
        scene->waitLayer()->beginWait(replyId, kWaitSeconds);
}

void RoundLoading::takePlayers(const PlayerListBody& part)
{
    for (const PlayerSimpleInfo& record : part.players) {
        // The cache gets the full record, as a roster is handed only the id.
        MsgTrans::Copy(*DataMng::Get()->players().getPlayerOrNew(record.playerId), record);
        if (mSetup.roster)
            mSetup.roster->addUser(record.playerId);
        else
            mSetup.addPlayer(record);
    }
}

size_t RoundLoading::headCount() const
{
    return mSetup.roster ? mSetup.roster->headCount(DataMng::Get()->self->uid) : mSetup.playerCount();
}

void RoundLoading::onPlayersLoaded(int replyId, PagedReply::End end)
{
    // A bad part keeps the wait, which runs into its time-out. A list that never ends is taken as far as it went.
    if (end == PagedReply::End::kBadFrame) {
        Zorv::ShowAlert("Error", "Error Msg");
        return;
    }
    if (GameScene* scene = GameScene::Get())
        scene->waitLayer()->endWait(replyId);
    ++mStepsDone;
    nextStep();
    mPlayersLabel->setText(TextMng::getFmt("OnlinePlayers_D", int(headCount())));
}
