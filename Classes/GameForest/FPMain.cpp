#include "GameForest/FPMain.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameForest/FPBetLayer.h"
#include "GameForest/FPDataMng.h"
#include "GameForest/FPHouse.h"
#include "GameForest/FPUserList.h"
#include "GameRound/StackAmounts.h"
#include "GameScene.h"
#include "Menu/MenuNotice.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/WidgetKit.h"
#include "engine/Shapes.h"

namespace SrcFPMain {
/// Left of the countdown at (1248, 691), whose two digits would stand on them.
constexpr Vec2 posStore{1020, 696};
constexpr Vec2 posCrate{1140, 696};
/// During a result, and during betting from the second round on.
constexpr const char* kResultMusic = "sound_forest_zhuanpan.mp3";
constexpr const char* kBettingMusic = "sound_forest_result.mp3";
/// The stage spins once the panel has shown the round's bets for a moment.
constexpr float kStageShowDelay = 2;
/// The pays blink on the panel only while the round still has the time for them before its bets are taken.
constexpr int kLeastSecondsForThePays = RoundCountdown::kLongestShown + 1;
/// After the payout has begun, the stage's close-up goes back to the far view.
constexpr float kEndTurnDelay = 10;
constexpr const char* kEndTurnTimer = "EndTurn";
constexpr float kLeaveNoticeSeconds = 1;
/// The timers of a round's wins, which end with it.
constexpr const char* kWinTimers[] = {"UpdateUserWin", "ShowWinPrize", "ShowBigWin"};

const WheelMainLayer::Cycle kCycle{
    .sendBets = [](bool final) { ClientHelper::DoSyncFPBet(final); },
    // The panel flies its own from the list.
    .coinsFromTheList = false,
    .showDelay = kStageShowDelay,
    .closedTickSound = "sound_shark_time.mp3",
    .announcesPhases = false,
    .winsAfterLighting = 0.1f,
    .winsAfterOwnWin = 1.6f,
};

const SpriteInfo spBackdrop{"image_game_forest_bg.png", {0, 0}, {0, 0}};
/// The backdrop shows only while the bet panel is up, and then only above the panel's opaque part: drawn whole, it
/// would cost a software rasteriser a screen of fill every frame for pixels that nobody sees.
constexpr float kBackdropShowsAbove = 480;
} // namespace SrcFPMain

namespace {

/// The corner's buttons stand over the panel, which takes every tap that reaches it while it is up; its stacks stop
/// short of them, and the stacks' amounts show over all of it.
enum ZOrder {
    kBackdropZ = -1,
    kStageZ = 0,
    kBetLayerZ = 3,
    kCornerZ = 4,
    kAmountsZ = 5,
    kSideMenuZ = 6,
    kUserListZ = 21
};

int64_t roomScoreLimit()
{
    const FPDataMng& game = *FPDataMng::Get();
    const auto& rooms = DataMng::Get()->games().getForestGame()->rooms;
    return size_t(game.roomIndex) < rooms.size() ? rooms[size_t(game.roomIndex)].maxScore : CRoomBase::kNoMaxScore;
}

} // namespace

FPMain::FPMain() : WheelMainLayer(*FPDataMng::Get(), roomScoreLimit(), SrcFPMain::kCycle)
{
    buildStage();
    buildCorners();
    addChild(new SideMenu([] { return true; }), kSideMenuZ);
    buildPanel();
    mForestUserList->initList();
    onUpdateAvatarMark();
}

void FPMain::buildStage()
{
    using namespace SrcFPMain;
    mHouse = addChild(new FPHouse([this] { showBetLayer(true); }, [this] { checkResult(); }), kStageZ);
    auto* band = addChild(new Viewport({ccex::P::width(), ccex::P::height() - kBackdropShowsAbove}), kBackdropZ);
    band->setPosition({0, kBackdropShowsAbove});
    mBackdrop = band;
    band->addChild(LoadSprite(spBackdrop))->setPosition({0, -kBackdropShowsAbove});
}

void FPMain::buildCorners()
{
    if (!RemoteConfig::Get()->k_no_store)
        mStoreButton = addChild(onStage(placed(new ButtonStore, SrcFPMain::posStore)), kCornerZ);
    // Between the two countdowns on the base screen. On a wider one the stage's moves right with the stage, as far as
    // the panel's, which stays: the crate goes twice as far, to the right of both.
    mCrateButton = addChild(onStage(onStage(placed(new ButtonCrate, SrcFPMain::posCrate))), kCornerZ);
}

void FPMain::buildPanel()
{
    mBetLayer = addChild(new FPBetLayer([this] { showBetLayer(false); }), kBetLayerZ);
    mPanel = mBetLayer;
    addChild(new StackAmounts(mBetLayer, mBetLayer->stacks()), kAmountsZ);
    mForestUserList = mBetLayer->addChild(new FPUserList, kUserListZ);
    mUserList = mForestUserList;
    // Whichever is covered stays hidden, as after every slide.
    showStage(!mBetLayer->isShownUp(), mHouse, mBackdrop);
}

void FPMain::onEnterFinished()
{
    showBetLayer(false);
    WheelMainLayer::onEnterFinished();
}

void FPMain::showBetLayer(bool up)
{
    slidePanelOver(up, mHouse, mBackdrop);
}

void FPMain::mainStateOfBet()
{
    if (!std::exchange(mFirstRound, false)) {
        Audio::getInstance()->stopMusic();
        Audio::getInstance()->playMusic(SrcFPMain::kBettingMusic);
    }
    endRound();
    if (leavesRoom())
        return;
    mBetLayer->prepareRound();
    mBetLayer->updateMyScore();
    mHouse->beginGame([this] { onColourShown(); });
}

void FPMain::onColourShown()
{
    showBetLayer(true);
    const FPDataMng& game = *FPDataMng::Get();
    if (game.getRestTime() >= SrcFPMain::kLeastSecondsForThePays && game.state == BetBook::kBetting) {
        mBetLayer->updatePayTable([this] { stateToBet(); });
    } else {
        mBetLayer->updatePayTable({});
        stateToBet();
    }
}

void FPMain::stateToBet()
{
    openBetting();
}

void FPMain::mainStateOfWait()
{
    // First: a result that is already there lifts the cover at once.
    mBetLayer->showGrey(true);
    WheelMainLayer::mainStateOfWait();
}

void FPMain::mainStateOfResutl()
{
    mFirstRound = false;
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(SrcFPMain::kResultMusic);
    mBetLayer->showGrey(false);
    mBetLayer->closeForResult();
    Audio::getInstance()->play("sound_shark_time_end.mp3");
    WheelMainLayer::mainStateOfResutl();
}

void FPMain::onLeave()
{
    WheelMainLayer::onLeave();
    if (FPDataMng::Get()->getState() != BetBook::kBetting)
        GameScene::ShowNotice(new MenuNotice(TextMng::get("LeaveGameBettedTips"), SrcFPMain::kLeaveNoticeSeconds));
}

void FPMain::runResult()
{
    // A round that the model could not evaluate has nothing to show; its entry in the history is not there either.
    if (!FPDataMng::Get()->evaluated)
        return;
    showBetLayer(false);
    mHouse->runResult();
}

void FPMain::checkResult()
{
    if (!FPDataMng::Get()->evaluated)
        return;
    presentResult();
    // The round's own entry, whatever history may have come since.
    mBetLayer->updateHistory(FPPlaying::makeHistoryCode(FPDataMng::Get()->result));
    scheduleOnce(SrcFPMain::kEndTurnTimer, SrcFPMain::kEndTurnDelay, [this] {
        showBetLayer(false);
        mHouse->endTurn({});
    });
}

void FPMain::endRound()
{
    using namespace SrcFPMain;
    for (const char* timer : kWinTimers)
        cancelTimer(timer);
    if (isScheduled(kEndTurnTimer)) {
        cancelTimer(kEndTurnTimer);
        mHouse->endTurn({});
    }
}
