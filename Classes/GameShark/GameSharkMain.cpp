/*
 * Builds the gold shark's screen and steers it through betting, waiting and result. The
 * constructor makes the ring first, then the bet panel, then the corner buttons, and the later
 * steps lean on that order. In a result the ring runs its light and then calls back into
 * onResultCheckout, which feeds the panel's history and starts the payout. The looped betting
 * sound is held by its id in mBettingSound, so that leaving the betting phase can stop it.
 */
#include "GameShark/GameSharkMain.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameRound/StackAmounts.h"
#include "GameScene.h"
#include "GameShark/GSBetLayer.h"
#include "GameShark/GSMarryRoundLayer.h"
#include "GameShark/GSUserList.h"
#include "GameShark/SharkDataMng.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/WidgetKit.h"
#include "engine/Camera.h"
#include "engine/Stage.h"
#include "other/shared/android/Random.h"

namespace SrcGameSharkMain {
constexpr Vec2 posCrate{1156, 582};
constexpr Vec2 posStore{512, 582};
constexpr const char* kMusics[] = {"sound_shark_bg0.mp3", "sound_shark_bg1.mp3"};
constexpr const char* kBettingSound = "sound_shark_bets.mp3";

const WheelMainLayer::Cycle kCycle{
    .sendBets = [](bool final) { ClientHelper::DoSyncSharkBet(final); },
    .panelOnStage = true,
    .showsUnconfirmedBets = true,
    .closedTickSound = "sound_shark_time.mp3",
    .lastBetSecondSound = "sound_shark_time_end.mp3",
    .announcesPhases = false,
    .winsAfterLighting = 0.1f,
    .winsAfterOwnWin = 1.6f,
};

/// The ring's figures stand before a camera whose centre is the screen's.
constexpr float kFieldOfView = 60;
// Measured from the camera at z 1000, the two planes keep what lies between z 500 and z -6000 in
// view.
constexpr float kNearPlane = 500;
constexpr float kFarPlane = 7000;
constexpr Vec3 posCamera{0, 0, 1000};
} // namespace SrcGameSharkMain

using namespace SrcGameSharkMain;

namespace {

/// The corners' buttons stand on the ring, under the panel, whose coin stacks rise into the ring where they are.
enum ZOrder { kRingZ = 0, kCornerZ = 1, kBetLayerZ = 2, kAmountsZ = 4, kUserListZ = 5, kSideMenuZ = 7 };

// The constructor passes this to its base class before its own body runs, so the room must have
// been entered by then. An index outside the room list yields kNoMaxScore; a negative one turns
// into a huge size_t and fails the same test.
int64_t roomScoreLimit()
{
    const SharkDataMng& game = *SharkDataMng::Get();
    const auto& rooms = DataMng::Get()->games().getSharkGame()->rooms;
    return size_t(game.roomIndex) < rooms.size() ? rooms[size_t(game.roomIndex)].maxScore : CRoomBase::kNoMaxScore;
}

} // namespace

GameSharkMain::GameSharkMain() : WheelMainLayer(*SharkDataMng::Get(), roomScoreLimit(), kCycle)
{
    Audio::getInstance()->stopAllEffects();
    playMusic();
    buildStage();
    buildPanel();
    buildCorners();
    mSharkUserList->initList();
    onUpdateAvatarMark();
}

void GameSharkMain::buildStage()
{
    stage().setProjection(Projection::Perspective);
    auto* camera = new Camera(screenLens(kFieldOfView, kNearPlane, kFarPlane), kStageCamera);
    camera->setPosition3D(posCamera);
    camera->lookAt({0, 0, 0});
    addChild(onStage(camera));
    mRing = addChild(onStage(new GSMarryRoundLayer([this] { showBetLayer(true); }, [this] { onResultCheckout(); })),
                     kRingZ);
}

void GameSharkMain::buildPanel()
{
    mSharkUserList = addChild(new GSUserList, kUserListZ);
    // The base class reaches the list and the panel through mUserList and mPanel; the typed
    // members beside them serve calls such as initList, stacks and updateHistroy.
    mUserList = mSharkUserList;
    mBetLayer = addChild(onStage(new GSBetLayer([this] { showBetLayer(false); })), kBetLayerZ);
    mPanel = mBetLayer;
    addChild(new StackAmounts(mBetLayer, mBetLayer->stacks()), kAmountsZ);
    addChild(new SideMenu([] { return true; }), kSideMenuZ);
}

void GameSharkMain::buildCorners()
{
    mCrateButton = addChild(onStage(placed(new ButtonCrate, posCrate)), kCornerZ);
    if (!RemoteConfig::Get()->k_no_store)
        mStoreButton = addChild(onStage(placed(new ButtonStore, posStore)), kCornerZ);
    // The buttons are made after the panel, so they are matched once to whether it is already up.
    // From then on showBetLayer keeps them in step.
    coverCorners(mBetLayer->isShownUp());
}

void GameSharkMain::playMusic()
{
    Audio::getInstance()->stopMusic();
    // The low bit of the random number picks the track: 6 gives index 0, 7 gives index 1. A third
    // track would need more than this mask.
    Audio::getInstance()->playMusic(kMusics[Zorv::GetRandom()->next() & 1]);
}

void GameSharkMain::mainStateOfBet()
{
    // When openBetting refuses, the ring, the music and the betting sound all stay as they are.
    if (!openBetting())
        return;
    mRing->stateOfBet();
    playMusic();
    // The member holds a single id, so a loop still running is stopped before the next one
    // overwrites it; otherwise nothing could stop the first.
    stopBettingSound();
    mBettingSound = Audio::getInstance()->play(kBettingSound, true);
}

void GameSharkMain::mainStateOfWait()
{
    stopBettingSound();
    WheelMainLayer::mainStateOfWait();
}

void GameSharkMain::stopBettingSound()
{
    // Zero means that no loop is held. The exchange clears the id while handing it over, so a
    // second call does nothing.
    if (mBettingSound > 0)
        Audio::getInstance()->stop(unsigned(std::exchange(mBettingSound, 0)));
}

/// Every result runs on the ring, also one whose bets the server never confirmed: the book has dropped them, and
/// the panel shows it.
void GameSharkMain::runResult()
{
    Audio::getInstance()->stopMusic();
    showBetLayer(false);
    mRing->stateOfResult();
}

void GameSharkMain::showBetLayer(bool show)
{
    WheelMainLayer::showBetLayer(show);
    coverCorners(show);
    // mRing is null until buildStage has assigned it, and a call before then skips the ring.
    if (mRing)
        mRing->setPanelUp(show);
}

/// The panel plays the tune of the result's show.
void GameSharkMain::onResultCheckout()
{
    const SharkPlaying::WinInfo& win = SharkDataMng::Get()->myWin;
    // The shark goes in before the animal, the same order in which SharkDataMng::runResult stores
    // them.
    if (win.hasShark)
        mBetLayer->updateHistroy(win.sharkSpecies);
    mBetLayer->updateHistroy(win.animalSpecies);
    presentResult();
}

void GameSharkMain::onSelfInfoChange()
{
    WheelMainLayer::onSelfInfoChange();
    mBetLayer->onVipChanged();
}
