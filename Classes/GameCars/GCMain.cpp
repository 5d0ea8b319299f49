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
#include "NoticeLayer.h"
#include "Part/ButtonCrate.h"
#include "Part/CoinFly.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/WidgetKit.h"
#include "Screens.h"
#include "engine/Camera.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "other/shared/android/Random.h"

namespace SrcGCMain {
constexpr Vec2 posCrate{1068, 524};
constexpr Vec2 posStore{249, 524};
constexpr const char* kMusic = "sound_cars_bg0.mp3";
constexpr const char* kResultMusic = "sound_cars_bg1.mp3";
/// By the seconds left, from 1: the sounds of the last three seconds before the result.
constexpr const char* kCountdownSounds[] = {"sound_1.mp3", "sound_2.mp3", "sound_3.mp3"};

constexpr float kSwitchSeconds = 1;
constexpr float kWheelShowDelay = 2;
constexpr float kUpdateBetDelay = 2;

/// Coins come in from off the left edge, spread over the list's height.
constexpr float kCoinStartX = -100;
constexpr float kCoinTopY = 600;
constexpr float kCoinSpreadPerPlayer = 80;
constexpr uint32_t kMostCoinsInStream = 5;
constexpr int kMostFlights = 30;
constexpr float kCoinScale = 0.7f;
constexpr float kMostCoinDelay = 0.8f;

/// The backdrop shows only while the bet panel is up, and then only above the panel's opaque part: drawn whole, it
/// would cost a software rasteriser a screen of fill every frame for pixels that nobody sees.
constexpr float kBackdropShowsAbove = 480;
} // namespace SrcGCMain

namespace {

enum ZOrder {
    kBackdropZ = -1,
    kRoundZ = 0,
    kCornerZ = 2,
    kBetLayerZ = 3,
    kSideMenuZ = 5,
    kCoinZ = 10,
    kUserListZ = 21
};

int64_t roomScoreLimit()
{
    const GCDataMng& game = *GCDataMng::Get();
    const auto& rooms = DataMng::Get()->games().getCarsGame()->rooms;
    return size_t(game.roomIndex) < rooms.size() ? rooms[size_t(game.roomIndex)].maxScore : CRoomBase::kNoMaxScore;
}

/// On a wide screen the wheel stays in the middle.
float wheelShift()
{
    return (ccex::P::width() - BasePoint::kBottomRight.x) / 2;
}

} // namespace

GCMain::GCMain() : RoundMainLayer(*GCDataMng::Get(), roomScoreLimit())
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->stopAllEffects();
    Audio::getInstance()->playMusic(SrcGCMain::kMusic);
    if (GameScene::Get())
        GameScene::Get()->noticeLayer()->showChat(true);

    buildWheel();
    buildPanel();
    buildCorners();
    mCarUserList->initList();
    onUpdateAvatarMark();
}

void GCMain::buildWheel()
{
    stage().setProjection(Projection::Perspective);
    addChild(GCCarShow::makeCamera(wheelShift()));
    mRound = addChild(new GCRound([this] { showBetLayer(true); }, [this] { onRoundResultEnd(); },
                                  [this](bool shown) {
                                      if (mStoreButton)
                                          mStoreButton->setVisible(shown);
                                      if (mCrateButton)
                                          mCrateButton->setVisible(shown);
                                  }),
                      kRoundZ);
    mRound->setX(wheelShift());
    using SrcGCMain::kBackdropShowsAbove;
    auto* band = addChild(new Viewport({ccex::P::width(), ccex::P::height() - kBackdropShowsAbove}), kBackdropZ);
    band->setPosition({0, kBackdropShowsAbove});
    mBackdrop = band->addChild(new GCBG);
    mBackdrop->setPosition({wheelShift(), -kBackdropShowsAbove});
}

void GCMain::buildPanel()
{
    mBetLayer = addChild(new GCBetLayer([this] { showBetLayer(false); }), kBetLayerZ);
    addChild(new SideMenu([] { return true; }), kSideMenuZ);
    mCarUserList = mBetLayer->addChild(new GCUserList, kUserListZ);
    mUserList = mCarUserList;
    // Whichever is covered stays hidden, as after every slide.
    setWheelShown(!mBetLayer->isShownUp());
}

void GCMain::buildCorners()
{
    if (Screens::hasCrateBox())
        mCrateButton = addChild(placed(new ButtonCrate, SrcGCMain::posCrate + Vec2{wheelShift(), 0}), kCornerZ);
    if (!RemoteConfig::Get()->k_no_store)
        mStoreButton = addChild(placed(new ButtonStore, SrcGCMain::posStore + Vec2{wheelShift(), 0}), kCornerZ);
}

void GCMain::showBetLayer(bool show)
{
    mBetLayer->setShowUp(show);
    cancelTimer("Switch");
    mBetLayer->setVisible(true);
    setWheelShown(true);
    scheduleOnce("Switch", SrcGCMain::kSwitchSeconds, [this, show] {
        if (show)
            setWheelShown(false);
        else
            mBetLayer->setVisible(false);
    });
}

void GCMain::setWheelShown(bool shown)
{
    mRound->setVisible(shown);
    mBackdrop->setVisible(!shown);
}

void GCMain::mainStateOfBet()
{
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(SrcGCMain::kMusic);
    if (leavesRoom())
        return;

    mBetLayer->normalAllBet();
    mBetLayer->stateOfBet();
    mBetLayer->updatePayTable();
    mBetLayer->flyCoinFromUserList(true);
    scheduleOnce("OnUpdateBet", SrcGCMain::kUpdateBetDelay, [this] { mBetLayer->updateAllBet(); });

    mRound->stateOfBet();
    mBetLayer->onTotalBetChange(true, false);
    mBetLayer->enableBettedNodeEffect(true);
    mCarUserList->updateOnlineAndBetAll(0);
    showBetLayer(true);
    mCarUserList->updateMyScore();

    schedule("COIN", 1, [this] { flyCoins(); });
    ClientHelper::DoSyncCarsBet(false);
    schedule("Main", 1, [this] { onBetTick(); });
}

void GCMain::onBetTick()
{
    if (GCDataMng::Get()->state != BetBook::kBetting) {
        cancelTimer("Main");
        cancelTimer("COIN");
        mainStateOfWait();
        mBetLayer->enableBettedNodeEffect(false);
    } else if (mBetsChanged) {
        ClientHelper::DoSyncCarsBet(false);
        mBetsChanged = false;
    }
    mCarUserList->updateOnlineAndBetAll(uint64_t(mBetLayer->onTotalBetChange(true, true)));
}

void GCMain::mainStateOfWait()
{
    ClientHelper::DoSyncCarsBet(true);
    mBetLayer->flyCoinFromUserList(false);
    mLastCountdown = -1;
    schedule("Main-Wait", 1, [this] { onWaitTick(); });
    onWaitTick();
}

void GCMain::onWaitTick()
{
    const GCDataMng& game = *GCDataMng::Get();
    if (game.state == BetBook::kBetting)
        return;
    if (game.state == BetBook::kResult) {
        Audio::getInstance()->play("sound_shark_time_end.mp3");
        cancelTimer("Main-Wait");
        mainStateOfResutl();
        return;
    }
    const int second = game.getRestTime() - 1;
    if (second >= 0 && second < int(std::size(SrcGCMain::kCountdownSounds)) && second != mLastCountdown) {
        Audio::getInstance()->play(SrcGCMain::kCountdownSounds[second]);
        mLastCountdown = second;
    }
}

void GCMain::mainStateOfResutl()
{
    GCDataMng& game = *GCDataMng::Get();
    const bool shows = takesPartInResult();
    schedule("Main-Res", 1, [this] { onResultTick(); });
    if (shows) {
        if (game.isBetOK()) {
            mCarUserList->updateBet();
            scheduleOnce("RunResult", SrcGCMain::kWheelShowDelay, [this] { runResult(); });
        }
        mCarUserList->updateOnlineAndBetAll(uint64_t(mBetLayer->onTotalBetChange(false, false)));
    }
    mBetLayer->updateAllBet();
}

void GCMain::onResultTick()
{
    if (GCDataMng::Get()->state != BetBook::kBetting)
        return;
    cancelTimer("Main-Res");
    mainStateOfBet();
    Audio::getInstance()->play("sound_start_bet.mp3");
}

void GCMain::runResult()
{
    showBetLayer(false);
    mRound->stateOfResult();
    const CarPlaying::Result& result = GCDataMng::Get()->result;
    if (result.kind != CarPlaying::kSingle || result.value != 0) {
        Audio::getInstance()->stopMusic();
        Audio::getInstance()->playMusic(SrcGCMain::kResultMusic);
    }
}

void GCMain::onRoundResultEnd()
{
    showBetLayer(true);
    const float seconds = mBetLayer->stateOfResult();
    const GCDataMng& game = *GCDataMng::Get();
    if (!game.history.empty())
        mBetLayer->updateHistory(game.history.back());
    scheduleOnce("UpdateUserWin", seconds + 1,
                 [this] { showWinPrizeAndBigWin(Rules::sum32(GCDataMng::Get()->myWins)); });
}

int GCMain::coinFlights(size_t players, uint32_t draw)
{
    const int limit = std::min(int(players / 3), SrcGCMain::kMostFlights);
    return limit < 2 ? 1 : int(draw % uint32_t(limit)) + 1;
}

void GCMain::flyCoins()
{
    using namespace SrcGCMain;
    if (!mBetLayer->isShownUp())
        return;
    velk::Random& random = *Zorv::GetRandom();
    const size_t players = GCDataMng::Get()->users.size();
    const int flights = coinFlights(players, random.next());
    for (int flight = 0; flight < flights; ++flight) {
        const uint32_t spread = random.nextBelow(uint32_t(kCoinSpreadPerPlayer * float(players)));
        const uint32_t place = random.nextBelow(uint32_t(Rules::kAreaCount));
        const Vec2 from{kCoinStartX, std::max(kCoinTopY - float(spread), 0.0f)};
        const Vec2 to{kCoinRowX + kCoinRowStep * float(place), kCoinRowY};
        const int coins = int(random.nextBelow(kMostCoinsInStream));
        addChild(new CoinFlyMulti(from, to, coins, kCoinScale, kMostCoinDelay * random.nextFloat()), kCoinZ);
    }
}

void GCMain::onSelfScoreChange()
{
    mCarUserList->updateMyScore();
    mBetLayer->updateMyScore();
    mBetsChanged = true;
}

void GCMain::onOtherPlayerScoreChange()
{
    mCarUserList->updateBetList(RoundUserList::kLastWins);
}
