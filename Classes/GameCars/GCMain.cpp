/*
 * Puts the wheel, the bet panel and the corner buttons on one layer and switches between them as
 * the round goes on. A result slides the panel away and starts the wheel's show; the wheel calls
 * back at its end, and the payout and the history icon follow. The next betting phase brings back
 * the game's music and resets the wheel.
 */
#include "GameCars/GCMain.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameCars/GCBG.h"
#include "GameCars/GCBetLayer.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCRound.h"
#include "GameCars/GCUserList.h"
#include "GameScene.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/WidgetKit.h"
#include "engine/Camera.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

namespace SrcGCMain {
constexpr Vec2 posCrate{1068, 524};
/// Below the chat button of the screen's corner, which stands over the wheel's board.
constexpr Vec2 posStore{249, 505};
constexpr const char* kMusic = "sound_cars_bg0.mp3";
constexpr const char* kResultMusic = "sound_cars_bg1.mp3";
constexpr float kWheelShowDelay = 2;

const WheelMainLayer::Cycle kCycle{
    .sendBets = [](bool final) { ClientHelper::DoSyncCarsBet(final); },
    .showDelay = kWheelShowDelay,
};

/// The backdrop shows only while the bet panel is up, and then only above the panel's opaque part: drawn whole, it
/// would cost a software rasteriser a screen of fill every frame for pixels that nobody sees.
constexpr float kBackdropShowsAbove = 480;
} // namespace SrcGCMain

namespace {

// kUserListZ orders the list among the bet panel's children, the others order this layer's own.
// The corners lie under the panel, which can therefore cover them.
enum ZOrder { kBackdropZ = -1, kRoundZ = 0, kCornerZ = 2, kBetLayerZ = 3, kSideMenuZ = 5, kUserListZ = 21 };

int64_t roomScoreLimit()
{
    const GCDataMng& game = *GCDataMng::Get();
    const auto& rooms = DataMng::Get()->games().getCarsGame()->rooms;
    // A room index outside the list, negative ones included through the cast, gives no limit
    // instead of a read out of bounds.
    return size_t(game.roomIndex) < rooms.size() ? rooms[size_t(game.roomIndex)].maxScore : CRoomBase::kNoMaxScore;
}

} // namespace

GCMain::GCMain() : WheelMainLayer(*GCDataMng::Get(), roomScoreLimit(), SrcGCMain::kCycle)
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();
    Audio::getInstance()->playMusic(SrcGCMain::kMusic);

    // The order matters: the panel step uses the wheel and backdrop made by the first, and the
    // corners ask the panel whether it is up. The user list exists only after buildPanel().
    buildWheel();
    buildPanel();
    buildCorners();
    mCarUserList->initList();
    onUpdateAvatarMark();
}

void GCMain::buildWheel()
{
    stage().setProjection(Projection::Perspective);
    addChild(onStage(GCCarShow::makeCamera()));
    mRound = addChild(onStage(new GCRound([this] { showBetLayer(true); }, [this] { onRoundResultEnd(); },
                                          [this](bool shown) { showCorners(shown); })),
                      kRoundZ);
    using SrcGCMain::kBackdropShowsAbove;
    // The viewport starts at 480 and the backdrop inside it is moved down by the same 480, so the
    // picture lines up with the screen although only its upper band is drawn.
    auto* band = addChild(new Viewport({ccex::P::width(), ccex::P::height() - kBackdropShowsAbove}), kBackdropZ);
    band->setPosition({0, kBackdropShowsAbove});
    mBackdrop = band->addChild(new GCBG);
    mBackdrop->setPosition({stageShift(), -kBackdropShowsAbove});
}

void GCMain::buildPanel()
{
    mBetLayer = addChild(new GCBetLayer([this] { showBetLayer(false); }), kBetLayerZ);
    addChild(new SideMenu([] { return true; }), kSideMenuZ);
    // mPanel and mUserList are the base class's pointers to the same nodes that mBetLayer and
    // mCarUserList name here.
    mPanel = mBetLayer;
    mCarUserList = mBetLayer->addChild(new GCUserList, kUserListZ);
    mUserList = mCarUserList;
    // Whichever is covered stays hidden, as after every slide.
    showStage(!mBetLayer->isShownUp(), mRound, mBackdrop);
}

void GCMain::buildCorners()
{
    mCrateButton = addChild(onStage(placed(new ButtonCrate, SrcGCMain::posCrate)), kCornerZ);
    if (!RemoteConfig::Get()->k_no_store)
        mStoreButton = addChild(onStage(placed(new ButtonStore, SrcGCMain::posStore)), kCornerZ);
    // They stand on the wheel's board, which the panel covers but for their tops.
    mCornersOnStage = true;
    coverCorners(mBetLayer->isShownUp());
}

void GCMain::showBetLayer(bool show)
{
    slidePanelOver(show, mRound, mBackdrop);
}

void GCMain::mainStateOfBet()
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(SrcGCMain::kMusic);
    // The wheel is reset only when openBetting() returns true; the music restarts either way, as
    // the result's music may still be playing.
    if (openBetting())
        mRound->stateOfBet();
}

void GCMain::runResult()
{
    showBetLayer(false);
    mRound->stateOfResult();
    const CarPlaying::Result& result = GCDataMng::Get()->result;
    // Only a single with value 0 keeps the game's music. GCRound makes the same test to start its
    // run without a special's show, so the two conditions must stay alike.
    if (result.kind != CarPlaying::kSingle || result.value != 0) {
        Audio::getInstance()->stopMusic();
        Audio::getInstance()->playMusic(SrcGCMain::kResultMusic);
    }
}

void GCMain::onRoundResultEnd()
{
    presentResult();
    const GCDataMng& game = *GCDataMng::Get();
    // back() needs at least one entry, so an empty history leaves the strip as it is.
    if (!game.history.empty())
        mBetLayer->updateHistory(game.history.back());
}
