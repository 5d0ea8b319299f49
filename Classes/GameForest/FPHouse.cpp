/*
 * Runs the forest party's stage: it builds the scene, waits for a round's colours, plays the
 * result and clears up for the next turn. The round's data comes from FPDataMng; runResult copies
 * the result into mResult, and the later steps work from that copy. Named timers and the puffs'
 * callbacks drive the show, each step starting the next: turning, voice, flash, close-up, then the
 * callback to the owner. A round is meant to go through beginGame, runResult and endTurn in that
 * order, since endTurn puts back what the show hid, moved or added.
 */
#include "GameForest/FPHouse.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Debuger.h"
#include "GameForest/FPBG.h"
#include "GameForest/FPBeastHD.h"
#include "GameForest/FPCameraTo.h"
#include "GameForest/FPCenter.h"
#include "GameForest/FPCountdown.h"
#include "GameForest/FPDataMng.h"
#include "GameForest/FPEffect.h"
#include "GameForest/FPHistory.h"
#include "GameForest/FPLights.h"
#include "GameForest/FPMiddlePointer.h"
#include "GameForest/FPOnShow.h"
#include "GameForest/FPOuterRider.h"
#include "GameForest/FPWinSpecial.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Part/BeginnerGuid.h"
#include "Part/ResultTimes.h"
#include "engine/Camera.h"
#include "engine/Stage.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPHouse {
constexpr Vec3 kFarEye{0, 123, 133};
constexpr Vec3 kFarLookAt{0, 3, 0};
constexpr Vec3 kNearEye{0, 38.5f, 63.5f};
constexpr Vec3 kNearLookAt{0, 8.4f, 0};
constexpr float kGlideSeconds = 1;
constexpr float kFieldOfView = 11;
constexpr float kNearPlane = 3;
constexpr float kFarPlane = 7000;

/// Index = beast + 4 x colour, the bet area.
constexpr const char* kAreaVoices[Rules::kAreaCount] = {
    "sound_forest_rabbit_red.mp3",    "sound_forest_monkey_red.mp3",   "sound_forest_panda_red.mp3",
    "sound_forest_lion_red.mp3",      "sound_forest_rabbit_green.mp3", "sound_forest_monkey_green.mp3",
    "sound_forest_panda_green.mp3",   "sound_forest_lion_green.mp3",   "sound_forest_rabbit_yellow.mp3",
    "sound_forest_monkey_yellow.mp3", "sound_forest_panda_yellow.mp3", "sound_forest_lion_yellow.mp3"};
constexpr const char* kPressSound = "sound_press_1.mp3";
constexpr const char* kAlarmSound = "sound_forest_special_alarm.mp3";
/// By special kind; the double has none.
constexpr const char* kSpecialSounds[FPPlaying::kResultKindCount] = {nullptr, "sound_forest_big3.mp3",
                                                                     "sound_forest_big4.mp3", nullptr};

/// Touches inside it ask for the bet panel.
constexpr Rect kOpenBetArea{100, 100, 1134, 550};
/// The open-bet hint stands in front of the stage, its arrow pointing up at the turntable.
constexpr Vec2 posGuideArrow{667, 300};
constexpr Vec2 posGuideMessage{667, 130};
constexpr Vec2 posBadge{667, 172};
constexpr Vec2 posTitle{667, 375};
constexpr Vec2 posTitleCorner{1150, 108};
constexpr float kTitleScale = 0.4f;
constexpr float kTitleSeconds = 2;

/// Times of the result show, from `runResult`.
constexpr float kRotateEnd = 16;
constexpr float kForeshow = 2.2f;
constexpr float kBeginShow = 1;
constexpr float kFlashSeconds = 6;
constexpr float kShowPuffScale = 2;
constexpr Vec3 posShowPuff{0, 2, 0};
constexpr float kLit3Delay = 1;
constexpr float kMoveCameraDelay = 0.5f;
constexpr float kShowEnd = 8;
/// Times of the end of a turn, from `endTurn`.
constexpr float kEffectDelay = 0.5f;
constexpr float kTransDelay = 1.5f;
constexpr float kEndPuffScale = 1.8f;
constexpr Vec3 posEndPuff{0, 1.4f, 0};

constexpr float kLampDegrees = 360.0f / FPPlaying::kRingSize;
} // namespace SrcFPHouse

using namespace SrcFPHouse;

namespace {

enum ZOrder { kFlashZ = 20, kHistoryZ = 100, kGuideZ = 100, kSpecialZ = 100 };

/// The strip of results up the stage's side.
constexpr int kHistoryLength = 9;

} // namespace

// Hangs the show on the game layer while that is shown, otherwise on the stage itself. The corner
// is a point in world coordinates, so the parent may be either: {} is the screen's origin, and
// toWorld({}) is the stage's own.
void FPHouse::showOverGame(Node* show, int zOrder, Vec2 corner)
{
    // A stage shown on its own, for a look at it, keeps them.
    GameScene* scene = GameScene::Get();
    GameLayerBase* game = scene ? scene->gameLayer() : nullptr;
    Node* parent = game && game->isShown() ? static_cast<Node*>(game) : this;
    parent->addChild(show, zOrder);
    show->setPosition(parent->toLocal(corner));
}

FPHouse::FPHouse(std::function<void()> onShowBetLayer, std::function<void()> onResultShown)
    : mOnResultShown(std::move(onResultShown))
{
    // Must come before the countdown is placed, because it sets the x that is taken off again
    // there: a stage moved 200 along puts the countdown 200 back.
    buildCamera();
    buildPieces();
    // The countdown keeps to the screen's corner, where the panel's stands, however far the stage has moved along.
    auto* countdown = addChild(new FPCountdown(0, FPCountdown::kOnStage, onShowBetLayer));
    countdown->setPosition(countdown->position() - Vec2{position().x, 0});
    mHistory = addChild(new FPHistory(false, kHistoryLength), kHistoryZ);
    buildGuide();
    // The callback is moved away only here, after the countdown has had its copy.
    listenForTaps(std::move(onShowBetLayer));
    preload();
}

void FPHouse::buildCamera()
{
    // On a wide screen the stage's titles, badge and touch area stay in the middle; its camera moves along.
    setX((ccex::P::width() - BasePoint::kBottomRight.x) / 2);
    stage().setProjection(Projection::Perspective);
    // The lens has the screen's shape, so that a wide screen shows more of the forest rather than a stretched one.
    mCamera =
        addChild(new Camera({kFieldOfView, ccex::P::width() / ccex::P::height(), kNearPlane, kFarPlane}, kStageCamera));
    mCamera->setPosition3D(kFarEye);
    mCamera->lookAt(kFarLookAt);
}

void FPHouse::buildPieces()
{
    addChild(new FPCenter);
    mPointer = addChild(new FPMiddlePointer);
    mRing = addChild(new FPOuterRider);
    mLamps = addChild(new FPLights);
    mBackdrop = addChild(new FPBG);
    // Runs before the countdown, the history strip and the hint are added, so this call does not
    // reach them.
    setCameraMask(kStageCamera);
}

void FPHouse::buildGuide()
{
    // There may be no hint to show; mGuide is then null, and each later use checks for that.
    if ((mGuide = BeginnerGuid::showOnce(this, GuidSetting::WhereOpenBet, posGuideMessage, posGuideArrow)))
        mGuide->setZOrder(kGuideZ);
}

void FPHouse::listenForTaps(std::function<void()> onShowBetLayer)
{
    // The touch is tested in the stage's own coordinates, so the area moves along with the stage
    // on a wide screen.
    AddOneByOneTouch(this, true, [this, onShowBetLayer = std::move(onShowBetLayer)](const Touch& touch) {
        if (kOpenBetArea.contains(toLocal(touch.location))) {
            Audio::getInstance()->play(kPressSound);
            if (onShowBetLayer)
                onShowBetLayer();
        }
        return true;
    });
}

void FPHouse::preload()
{
    // These models are held but not added to the stage. The close-ups later ask for the same model
    // names.
    for (int beast = 0; beast < Rules::kKindCount; ++beast)
        mPreloaded.emplace_back(new velk::MyNode3D(FPBeastHD::modelOf(beast), kStageCamera));
    std::vector<std::string> pictures;
    for (int colour = 0; colour < Rules::kColorCount; ++colour)
        pictures.push_back(FPOnShow::pictureOf(colour));
    for (int kind = FPPlaying::kOneBeast; kind < FPPlaying::kResultKindCount; ++kind)
        pictures.push_back(FPWinSpecial::titleOf(kind));
    // Nothing waits for these pictures, so the callback is empty; the shows name the files again
    // when they need them.
    for (const std::string& picture : pictures)
        textures::loadAsync(FixPath(picture), [](const TexturePtr&) {});
}

void FPHouse::useTouch()
{
    // Sends the pointer and the ring to angle 0 at a touch, without a result and without starting
    // any of the show's timers.
    AddOneByOneTouch(this, false, [this](const Touch&) {
        mPointer->run(0, 0);
        mRing->run(0);
        return false;
    });
}

void FPHouse::beginGame(std::function<void()> onColourShown)
{
    if (mGuide)
        mGuide->setVisible(true);
    // Until the round's status brings its seed, the colours held are another round's: the lamps stay out and wait.
    mLamps->updateColor({}, {});
    // Polls until one of two things happens: the round's seed arrives and the lamps light, or
    // betting ends without it. In the second case the callback still runs, so that whoever waits
    // for the colours can go on.
    schedule("Seed", 0, [this, onColourShown = std::move(onColourShown)] {
        const FPDataMng& game = *FPDataMng::Get();
        if (game.roundBegun) {
            cancelTimer("Seed");
            mLamps->updateColor(game.colors, onColourShown);
        } else if (game.getState() != FPDataMng::kBetting) {
            cancelTimer("Seed");
            if (onColourShown)
                onColourShown();
        }
    });
}

void FPHouse::runResult()
{
    const FPDataMng& game = *FPDataMng::Get();
    // On this path no timer is set, so mOnResultShown is not called; a caller must not count on it
    // for every runResult.
    if (!game.evaluated || game.histories.empty()) {
        velk::Log::Error(velk::kErrorTag, "FPHouse: no result of this round to show");
        return;
    }
    mResult = game.result;
    // A forced special replaces only an ordinary result, and only in this copy. The model's result
    // stays as it was, and the history entry is made from that.
    if (const int forced = Debuger::Get()->mForestSpecial; forced != 0 && mResult.special == FPPlaying::kNormal)
        mResult.special = forced;
    // The hint makes way for the show, and is back for the next round's betting until the player answers it.
    if (mGuide)
        mGuide->setVisible(false);

    _beginRun();
    scheduleOnce("RotateEnd", kRotateEnd, [this] { _onRotateEnd(); });
    // The foreshow comes at 2.2 seconds, long before the turning ends at 16, so a special is
    // announced while the outcome is still open.
    if (mResult.special != FPPlaying::kNormal)
        scheduleOnce("ShowSpecialForeshow", kForeshow, [this] { _showSpecialForeshow(); });
}

void FPHouse::_beginRun()
{
    // Multiplies before it divides, as these are whole numbers: dividing the index by the ring's
    // size first would give 0 for every lamp.
    const int lampAngle = mResult.colorIndex * 360 / FPPlaying::kRingSize;
    mPointer->run(float(lampAngle), mResult.color);
    // The ring turns by the distance from the winning animal to the winning lamp. With lamps 15
    // degrees apart, lamp 5 and beast position 2 give 45 degrees, which brings the animal from 30
    // to the lamp at 75.
    mRing->run(kLampDegrees * float(mResult.colorIndex - mResult.beastIndex));
}

void FPHouse::_onRotateEnd()
{
    // The round's own entry, whatever history may have come since.
    mHistory->addItem(FPPlaying::makeHistoryCode(FPDataMng::Get()->result));
    Audio::getInstance()->play(kAreaVoices[Rules::areaOf(mResult.beast, mResult.color)]);
    scheduleOnce("BeginShow", kBeginShow, [this] { _showResult(); });
}

void FPHouse::_showResult()
{
    velk::Log::Verbose(velk::kTraceTag, "%s", "_showResult");
    const Rules::AreaPays& pays = FPDataMng::Get()->pays;
    const size_t area = size_t(Rules::areaOf(mResult.beast, mResult.color));
    // The pay is read now and handed on through the puff's callback, so the badge shows this value
    // even if the model changes before then. An area off the table pays 0.
    const int pay = area < pays.size() ? pays[area] : 0;

    // The flash covers the whole screen, the title show stands over the stage.
    showOverGame(new FPOnShow(mResult.color, mResult.special == FPPlaying::kOneBeast, kFlashSeconds), kFlashZ, {});
    mRing->hide(mResult.beastIndex);
    // Remembered so that _onEffect can bring the same animal back at the end of the turn.
    mHiddenPosition = mResult.beastIndex;
    mPointer->runCenter();
    // The close-up arrives when the puff is brightest, 0.8 seconds on, just as the light covers
    // its entrance.
    auto* puff = addChild(new FPEffect([this, pay] { _showCloseUp(pay); }, kShowPuffScale));
    puff->setPosition3D(posShowPuff);
}

void FPHouse::_showCloseUp(int pay)
{
    // A close-up left from an earlier show goes first, so that only one stands in the middle.
    if (FPBeastHD* old = mCloseUp)
        old->removeFromParent();
    FPBeastHD* closeUp = addChild(new FPBeastHD(mResult.beast, false));
    mCloseUp = closeUp;
    if (mResult.special == FPPlaying::kOneBeast) {
        mPointer->startChangeColor();
        // The close-up is looked up when the timer fires and not captured, so one that has been
        // replaced meanwhile is not used.
        scheduleOnce("Lit3", kLit3Delay, [this] {
            if (FPBeastHD* shown = mCloseUp)
                shown->showLit3();
        });
    } else if (mResult.special == FPPlaying::kOneColor) {
        closeUp->showLit4();
    }
    scheduleOnce("MoveCamera", kMoveCameraDelay, [this] { moveCameraNear(); });
    _showResultTimes(pay);
    // Counted from the close-up's arrival. From runResult that makes 16 + 1 + 0.8 + 8 = 25.8
    // seconds.
    scheduleOnce("END", kShowEnd, [this] {
        if (mOnResultShown)
            mOnResultShown();
    });
}

void FPHouse::_showSpecialForeshow()
{
    const int kind = mResult.special;
    auto* show = new FPWinSpecial(kind, [this, kind] {
        // Kinds without a sound have a null entry here; the double passes in silence and still
        // gets its title.
        if (const char* sound = kSpecialSounds[kind])
            Audio::getInstance()->play(sound);
        _showWinSpecial(kind - 1);
    });
    showOverGame(show, kSpecialZ, toWorld({}));
    if (kind != FPPlaying::kDouble)
        Audio::getInstance()->play(kAlarmSound);
    mBackdrop->switchType();
}

// Takes the kind less one and adds it back for the title: kind 2 comes in as 1 and asks for title
// 2. The title before it is removed first.
void FPHouse::_showWinSpecial(int index)
{
    _hideWinSpecial();
    Sprite* title = addChild(LoadSprite(SpriteInfo{FPWinSpecial::titleOf(index + 1), posTitle}));
    title->setScale(kTitleScale);
    title->run(moveTo(kTitleSeconds, posTitleCorner));
    mSpecialTitle = title;
}

void FPHouse::_hideWinSpecial()
{
    if (Sprite* title = mSpecialTitle)
        title->removeFromParent();
    mSpecialTitle = nullptr;
}

void FPHouse::_showResultTimes(int times)
{
    _hideResultTimes();
    ResultTimes* badge = addChild(new ResultTimes(times));
    badge->setPosition(posBadge);
    mBadge = badge;
}

void FPHouse::_hideResultTimes()
{
    if (ResultTimes* badge = mBadge)
        badge->removeFromParent();
    mBadge = nullptr;
}

// The badge and the title go at once, the rest by timers. The puff starts at 0.5 seconds and calls
// back at 1.3, when the close-up begins to fade; at 1.5 the pointer stops its show and onEnd runs.
// The close-up's node is removed only at 2.3, so it still exists when onEnd is called.
void FPHouse::endTurn(std::function<void()> onEnd)
{
    moveCameraFar();
    scheduleOnce("Effect", kEffectDelay, [this] { _onEffect(); });
    scheduleOnce("Trans", kTransDelay, [this, onEnd = std::move(onEnd)] {
        mPointer->stopChangeColor();
        mPointer->stopCenter();
        if (onEnd)
            onEnd();
    });
    _hideResultTimes();
    _hideWinSpecial();
}

void FPHouse::_onEffect()
{
    auto* puff = addChild(new FPEffect(
        [this] {
            if (FPBeastHD* closeUp = mCloseUp)
                closeUp->endShow();
        },
        kEndPuffScale));
    puff->setPosition3D(posEndPuff);
    // -1 means that no animal is hidden, as after a turn that showed no result. Setting it back
    // below keeps a second call from showing the same animal again.
    if (mHiddenPosition >= 0)
        mRing->show(mHiddenPosition);
    mHiddenPosition = -1;
}

void FPHouse::moveCameraFar()
{
    // The glide finds its start position by itself but not the point looked at, so the near one is
    // given as the start; moveCameraNear passes the two the other way round.
    mCamera->run(FPCameraTo(kGlideSeconds, kFarEye, kNearLookAt, kFarLookAt));
}

void FPHouse::moveCameraNear()
{
    mCamera->run(FPCameraTo(kGlideSeconds, kNearEye, kFarLookAt, kNearLookAt));
}
