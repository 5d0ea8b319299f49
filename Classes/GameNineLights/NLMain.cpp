#include "GameNineLights/NLMain.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameNineLights/NLBG.h"
#include "GameNineLights/NLBetLayer.h"
#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLRound.h"
#include "GameNineLights/NLUserList.h"
#include "GameScene.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/WidgetKit.h"
#include "engine/Camera.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

namespace SrcNLMain {
constexpr Vec2 posCrate{1108, 584};
/// Right of the chat button of the screen's corner, which stands over the ring's board.
constexpr Vec2 posStore{370, 584};
constexpr const char* kMusic = "sound_nine_bg0.mp3";
constexpr float kRingShowDelay = 2;
/// Every fifth second of betting, and once more when it has closed.
constexpr int kSyncSeconds = 5;
constexpr int kFewestCoinStreams = 2;

const WheelMainLayer::Cycle kCycle{
    .sendBets = [](bool final) { ClientHelper::DoSyncNineLightsBet(final); },
    .syncEverySeconds = kSyncSeconds,
    .closesOnTheClock = true,
    .fewestCoinStreams = kFewestCoinStreams,
    .showDelay = kRingShowDelay,
};

/// The backdrop shows only while the bet panel is up, and then only above the panel's opaque part: drawn whole, it
/// would cost a software rasteriser a screen of fill every frame for pixels that nobody sees.
constexpr float kBackdropShowsAbove = 480;

constexpr float kFieldOfView = 20;
constexpr float kNearPlane = 100;
constexpr float kFarPlane = 6000;
constexpr Vec3 posCamera{0, 0, 120};
constexpr Vec3 posLookAt{0, 3, 0};
} // namespace SrcNLMain

namespace {

enum ZOrder { kBackdropZ = -1, kRoundZ = 0, kCornerZ = 2, kBetLayerZ = 3, kSideMenuZ = 5, kUserListZ = 21 };

int64_t roomScoreLimit()
{
    const NLDataMng& game = *NLDataMng::Get();
    const auto& rooms = DataMng::Get()->games().getNineLightsGame()->rooms;
    return size_t(game.roomIndex) < rooms.size() ? rooms[size_t(game.roomIndex)].maxScore : CRoomBase::kNoMaxScore;
}

} // namespace

NLMain::NLMain() : WheelMainLayer(*NLDataMng::Get(), roomScoreLimit(), SrcNLMain::kCycle)
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();
    Audio::getInstance()->playMusic(SrcNLMain::kMusic);

    buildRing();
    buildPanel();
    buildCorners();
    mNineUserList->initList();
    onUpdateAvatarMark();
}

void NLMain::buildRing()
{
    using namespace SrcNLMain;
    stage().setProjection(Projection::Perspective);
    auto* camera = new Camera(screenLens(kFieldOfView, kNearPlane, kFarPlane), kCameraMask);
    camera->setPosition3D(posCamera);
    camera->lookAt(posLookAt);
    addChild(onStage(camera));
    mRound = addChild(onStage(new NLRound([this] { showBetLayer(true); }, [this] { onRoundResultEnd(); },
                                          [this](bool shown) { showCorners(shown); })),
                      kRoundZ);
    auto* band = addChild(new Viewport({ccex::P::width(), ccex::P::height() - kBackdropShowsAbove}), kBackdropZ);
    band->setPosition({0, kBackdropShowsAbove});
    mBackdrop = band->addChild(new NLBG);
    mBackdrop->setPosition({stageShift(), -kBackdropShowsAbove});
}

void NLMain::buildPanel()
{
    mBetLayer = addChild(new NLBetLayer([this] { showBetLayer(false); }), kBetLayerZ);
    addChild(new SideMenu([] { return true; }), kSideMenuZ);
    mPanel = mBetLayer;
    mNineUserList = mBetLayer->addChild(new NLUserList, kUserListZ);
    mUserList = mNineUserList;
    // Whichever is covered stays hidden, as after every slide.
    showStage(!mBetLayer->isShownUp(), mRound, mBackdrop);
}

void NLMain::buildCorners()
{
    mCrateButton = addChild(onStage(placed(new ButtonCrate, SrcNLMain::posCrate)), kCornerZ);
    if (!RemoteConfig::Get()->k_no_store)
        mStoreButton = addChild(onStage(placed(new ButtonStore, SrcNLMain::posStore)), kCornerZ);
    // They stand on the ring's board, which the panel covers but for the crate's top.
    mCornersOnStage = true;
    coverCorners(mBetLayer->isShownUp());
}

void NLMain::showBetLayer(bool show)
{
    slidePanelOver(show, mRound, mBackdrop);
}

void NLMain::mainStateOfBet()
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(SrcNLMain::kMusic);
    if (openBetting())
        mRound->stateOfBet();
}

void NLMain::runResult()
{
    showBetLayer(false);
    mRound->stateOfResult();
    Audio::getInstance()->stopMusic();
}

void NLMain::onRoundResultEnd()
{
    presentResult();
    const NLDataMng& game = *NLDataMng::Get();
    if (!game.histories.empty())
        mBetLayer->updateHistory(game.histories.back());
}
