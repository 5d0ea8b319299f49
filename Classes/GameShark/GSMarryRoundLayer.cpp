#include "GameShark/GSMarryRoundLayer.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "GameShark/GS3dNode.h"
#include "GameShark/GSCountdown.h"
#include "GameShark/GSMarryNode.h"
#include "GameShark/ResultShowNode.h"
#include "GameShark/SharkBG.h"
#include "GameShark/SharkDataMng.h"
#include "GameShark/SharkShowNode.h"
#include "Part/AutoRemoveParticle.h"
#include "Part/BeginnerGuid.h"
#include "Part/LaserFences.h"
#include "Part/ShopButtons.h"
#include "Part/WidgetKit.h"
#include "Part/WinJp.h"
#include "engine/Texture.h"
#include "other/shared/android/Random.h"
#include "velk/Exception.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSMarryRoundLayer {
const SpriteInfo spBorder{"image_gs_round_grey_border.png", {835.5, 378.5}};
constexpr Vec2 posStore{512, 582};
constexpr Vec2 posGuideArrow{833.5, 336};
constexpr Vec2 posGuideMessage{833.5, 483};
/// A tap strictly inside this opens the bets.
constexpr float kOpenLeft = 100;
constexpr float kOpenRight = 1234;
constexpr float kOpenBottom = 100;
constexpr float kOpenTop = 650;

/// A lamp that the fast light passes stays lit this long; the slow backward light leaves a longer tail.
constexpr float kTailSeconds = 0.08f;
constexpr float kBackTailSeconds = 0.1f;
/// The last steps light each lamp for exactly their step.
constexpr int kSlowSteps = 7;
/// The steps that click as the light slows down.
constexpr int kClickingSteps = 15;
/// The jackpot shows this long after the stop on the shark, and the fence follows it.
constexpr float kFenceAfterJackpot = GSMarryRoundLayer::kJackpotAfterStop + GSMarryRoundLayer::kJackpotSeconds;

enum Z : int { kBackgroundZ = 0, kLampZ = 1, kCountdownZ = 2, kFenceZ = 3, kStoreZ = 4, kShowZ = 5, kSparkZ = 6 };
constexpr int kGuideZ = 100;
constexpr int kNoSound = 0;
} // namespace SrcGSMarryRoundLayer

using namespace SrcGSMarryRoundLayer;

/// Shared by every board: a new one continues where the last stopped its light.
static int sStopProfile = 0;

GSMarryRoundLayer::GSMarryRoundLayer(std::function<void()> openBets, std::function<void()> roundEnd)
    : mRoundEnd(std::move(roundEnd))
{
    mBackground = addChild(new SharkBG, kBackgroundZ);
    addChild(LoadSprite(spBorder));
    buildRing();
    buildCorner(openBets);
    buildTouch(std::move(openBets));
    preload();
}

void GSMarryRoundLayer::preload()
{
    for (int species = 0; species < GS3dNode::kSpeciesCount; ++species)
        mLoadedModels.emplace_back(new velk::MyNode3D(GS3dNode::modelOf(species), kStageCamera));
    std::vector<std::string> pictures = SharkBG::pictures();
    std::ranges::copy(GSMarryNode::litPictures(), std::back_inserter(pictures));
    for (const std::string& picture : pictures)
        textures::loadAsync(FixPath(picture), [](const TexturePtr&) {});
}

void GSMarryRoundLayer::buildRing()
{
    for (int lamp = 0; lamp < SharkPlaying::kRingSize; ++lamp)
        mLamps.push_back(addChild(new GSMarryNode(lamp), kLampZ));
}

void GSMarryRoundLayer::buildCorner(const std::function<void()>& openBets)
{
    addChild(new GSCountdown(0, GSCountdown::kOnRing, openBets), kCountdownZ);
    if (!RemoteConfig::Get()->k_no_store)
        addChild(placed(new ButtonStore, posStore), kStoreZ);
    if (BeginnerGuid* guide =
            BeginnerGuid::showOnce(this, GuidSetting::WhereSharkOpenBet, posGuideMessage, posGuideArrow))
        guide->setZOrder(kGuideZ);
}

void GSMarryRoundLayer::buildTouch(std::function<void()> openBets)
{
    AddOneByOneTouch(this, true, [openBets = std::move(openBets)](const Touch& touch) {
        const Vec2 at = touch.location;
        if (at.x > kOpenLeft && at.x < kOpenRight && at.y > kOpenBottom && at.y < kOpenTop) {
            Audio::getInstance()->play("sound_press_1.mp3");
            if (openBets)
                openBets();
        }
        return true;
    });
}

void GSMarryRoundLayer::stateOfBet()
{
    cancelAllTimers();
    stopAllActions();
    stopRunSound();
    mStepsDone = mStepsTotal = 0;
    mLamps[size_t(mTarget)]->reset();
    mBackground->setPicture(SharkBG::kIdle);
}

void GSMarryRoundLayer::stateOfResult()
{
    const SharkPlaying::PlayResult result = SharkDataMng::Get()->result;
    if (!SharkPlaying::isValid(result))
        return;
    if (result.sharkLamp == SharkPlaying::kNoShark) {
        mSecondRunPending = false;
        runFirst(result.endLamp);
        return;
    }
    mSecondRunPending = true;
    addChild(new SharkShowNode(SharkPlaying::SpeciesInRoundPos[result.sharkLamp]), kShowZ);
    scheduleOnce("ForeCastEnd", kForecastSeconds, [this, result] { runFirst(result.sharkLamp); });
}

void GSMarryRoundLayer::runFirst(int target)
{
    mRunSound = Audio::getInstance()->play("sound_shark_run.mp3");
    mBackward = false;
    velk::Log::Verbose(velk::kTraceTag, "Next turn stop @ %d", target);
    mTarget = target;
    mElapsed = 0;
    mStepsDone = 0;
    mStepsTotal = kRun.firstRunSteps(mCurrent, target);
    sStopProfile = LightRun::drawStopProfile(*Zorv::GetRandom());
    startUpdate();
}

void GSMarryRoundLayer::runSecond(int target)
{
    mBackward = true;
    mRunSound = Audio::getInstance()->play("sound_shark_run.mp3");
    mSecondRunPending = false;
    velk::Log::Verbose(velk::kTraceTag, "Next turn stop @ %d", target);
    mTarget = target;
    mElapsed = 0;
    mStepsDone = 0;
    mStepsTotal = (mCurrent - target + SharkPlaying::kRingSize) % SharkPlaying::kRingSize;
    startUpdate();
}

void GSMarryRoundLayer::update(float seconds)
{
    mElapsed += seconds;
    if (mBackward) {
        // One lamp a frame at most, without clicks.
        if (mStepsDone != mStepsTotal) {
            if (mElapsed >= kBackStepSeconds) {
                mElapsed -= kBackStepSeconds;
                stepBack(mStepsTotal - ++mStepsDone);
            }
            return;
        }
    } else {
        while (mStepsDone != mStepsTotal) {
            const int stepsLeft = mStepsTotal - mStepsDone - 1;
            const float step = kRun.stepSeconds(mStepsTotal, stepsLeft, sStopProfile, 1);
            if (mElapsed < step)
                return;
            mElapsed -= step;
            ++mStepsDone;
            stepForward(stepsLeft, step);
        }
    }
    if (mCurrent != mTarget)
        throw velk::Exception("error");
    stopUpdate();
    onResult();
}

void GSMarryRoundLayer::stepForward(int stepsLeft, float seconds)
{
    if (stepsLeft >= 1 && stepsLeft <= kClickingSteps)
        Audio::getInstance()->play("sound_shark_run_stop.mp3");
    else if (stepsLeft == 0)
        Audio::getInstance()->play("sound_shark_stoping2.mp3");
    mCurrent = kRun.stepFrom(mCurrent, true);
    GSMarryNode& lamp = *mLamps[size_t(mCurrent)];
    if (stepsLeft == 0)
        lamp.setLit(true);
    else
        lamp.act(stepsLeft <= kSlowSteps ? seconds : kTailSeconds);
}

void GSMarryRoundLayer::stepBack(int stepsLeft)
{
    mCurrent = kRun.stepFrom(mCurrent, false);
    GSMarryNode& lamp = *mLamps[size_t(mCurrent)];
    if (stepsLeft == 0)
        lamp.setLit(true);
    else
        lamp.act(kBackTailSeconds);
}

void GSMarryRoundLayer::onResult()
{
    velk::Log::Verbose(velk::kTraceTag, "onResult");
    stopRunSound();
    scheduleOnce("ONWIN", kWinAfterStop, [this] { showWin(); });
    addChild(placed(new AutoRemoveParticle("shark_result.plist"), GSMarryNode::ringPlace(mTarget)), kSparkZ);

    if (!mSecondRunPending) {
        scheduleOnce("EndRun", kEndAfterStop, [this] {
            mLamps[size_t(mTarget)]->reset();
            if (mRoundEnd)
                mRoundEnd();
        });
        return;
    }
    float fenceAt = kJackpotAfterStop;
    if (const int64_t jackpot = SharkDataMng::Get()->myWin.jackpotWin; jackpot != 0) {
        scheduleOnce("JP", kJackpotAfterStop,
                     [this, jackpot] { addChild(new WinJp(jackpot, kJackpotSeconds), kShowZ); });
        fenceAt = kFenceAfterJackpot;
    }
    scheduleOnce("ShowLight", fenceAt, [this] { addChild(new LaserFences(kFenceSeconds), kFenceZ); });
    scheduleOnce("SecondRun", fenceAt + kFenceSeconds, [this] {
        mLamps[size_t(mTarget)]->reset();
        runSecond(SharkDataMng::Get()->result.endLamp);
    });
}

void GSMarryRoundLayer::showWin()
{
    const int species = SharkPlaying::SpeciesInRoundPos[size_t(mTarget)];
    addChild(new ResultShowNode(species, !mSecondRunPending), kShowZ);
    mBackground->setPicture(SharkBG::pictureOf(species));
    mLamps[size_t(mTarget)]->win();
    Audio::getInstance()->play("sound_shark_stop_ok.mp3");
}

void GSMarryRoundLayer::stopRunSound()
{
    if (mRunSound == kNoSound)
        return;
    Audio::getInstance()->stop(unsigned(std::exchange(mRunSound, kNoSound)));
}
