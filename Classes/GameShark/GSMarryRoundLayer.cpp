/*
 * Plays a result as a chain of light runs and timers. stateOfResult starts it, at once or after a
 * forecast; update then advances mRun, whose steps light the lamps, and the stop leads to
 * onResult. There mSecondRunPending chooses between scheduling the round's end and scheduling the
 * backward run, which comes back through the same update and onResult. stateOfBet can cut the
 * chain short, so it has to undo timers, actions, sound and light together.
 */
#include "GameShark/GSMarryRoundLayer.h"

#include "Audio.h"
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
#include "Part/WidgetKit.h"
#include "Part/WinJp.h"
#include "engine/Texture.h"
#include "other/shared/android/Random.h"
#include "velk/Exception.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSMarryRoundLayer {
const SpriteInfo spBorder{"image_gs_round_grey_border.png", {835.5, 378.5}};
/// The open-bet hint stands on the lower board, its arrow pointing up at the board's middle.
constexpr Vec2 posGuideArrow{835, 420};
constexpr Vec2 posGuideMessage{835, 242};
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

// From back to front: the shows cover the ring, the countdown and the fence, and the sparks of a
// stop fly over the shows.
enum Z : int { kBackgroundZ = 0, kLampZ = 1, kCountdownZ = 2, kFenceZ = 3, kShowZ = 4, kSparkZ = 5 };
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
    // The references in mLoadedModels keep these nodes alive as long as the board, though they are
    // not added to it as children.
    for (int species = 0; species < GS3dNode::kSpeciesCount; ++species)
        mLoadedModels.emplace_back(new velk::MyNode3D(GS3dNode::modelOf(species), kStageCamera));
    std::vector<std::string> pictures = SharkBG::pictures();
    std::ranges::copy(GSMarryNode::litPictures(), std::back_inserter(pictures));
    for (const std::string& picture : pictures)
        textures::loadAsync(FixPath(picture), [](const TexturePtr&) {});
}

void GSMarryRoundLayer::buildRing()
{
    // Pushed in ring order, so that an index into mLamps is the lamp's ring position.
    for (int lamp = 0; lamp < SharkPlaying::kRingSize; ++lamp)
        mLamps.push_back(addChild(new GSMarryNode(lamp), kLampZ));
}

void GSMarryRoundLayer::buildCorner(const std::function<void()>& openBets)
{
    mCountdown = addChild(new GSCountdown(0, GSCountdown::kOnRing, openBets), kCountdownZ);
    // It shows once the player has put the panel away.
    if ((mGuide = BeginnerGuid::showOnce(this, GuidSetting::WhereSharkOpenBet, posGuideMessage, posGuideArrow))) {
        mGuide->setZOrder(kGuideZ);
        mGuide->setVisible(false);
    }
}

void GSMarryRoundLayer::setPanelUp(bool up)
{
    mCountdown->setVisible(!up);
    // The hint is held by a weak reference and may be gone, so it is tested before each use.
    if (mGuide)
        mGuide->setVisible(!up);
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
    stopUpdate();
    // Without this a forecast, second run or round end scheduled by the last result would still
    // fire during betting.
    cancelAllTimers();
    stopAllActions();
    stopRunSound();
    // The stop lights its lamp without a timer, so it has to be put out here; lamps that were
    // passed go out by their own timers. This comes before mRun.start, which changes the target.
    mLamps[size_t(mRun.target())]->reset();
    // A run cut short leaves the light where it had come to.
    mRun.start(RingRun::kChase, 1, mRun.position(), 0, 0);
    mBackground->setPicture(SharkBG::kIdle);
}

void GSMarryRoundLayer::stateOfResult()
{
    if (mGuide)
        mGuide->setVisible(false);
    const SharkPlaying::PlayResult result = SharkDataMng::Get()->result;
    // An invalid result starts no run and schedules nothing, so no round end follows from it.
    if (!SharkPlaying::isValid(result))
        return;
    if (result.sharkLamp == SharkPlaying::kNoShark) {
        mSecondRunPending = false;
        runFirst(result.endLamp);
        return;
    }
    mSecondRunPending = true;
    addChild(new SharkShowNode(SharkPlaying::SpeciesInRoundPos[result.sharkLamp]), kShowZ);
    // The result is captured by value, so the run goes to the shark that the forecast showed.
    scheduleOnce("ForeCastEnd", kForecastSeconds, [this, result] { runFirst(result.sharkLamp); });
}

void GSMarryRoundLayer::runFirst(int target)
{
    mRunSound = Audio::getInstance()->play("sound_shark_run.mp3");
    mBackward = false;
    velk::Log::Verbose(velk::kTraceTag, "Next turn stop @ %d", target);
    sStopProfile = LightRun::drawStopProfile(*Zorv::GetRandom());
    mRun.start(RingRun::kChase, 1, target, kRun.firstRunSteps(mRun.position(), target), sStopProfile);
    startUpdate();
}

/// Backwards to the animal, the short way, at an even pace and without clicks.
void GSMarryRoundLayer::runSecond(int target)
{
    mBackward = true;
    mRunSound = Audio::getInstance()->play("sound_shark_run.mp3");
    // Cleared before the run, so that its stop takes the branch in onResult that ends the round.
    mSecondRunPending = false;
    velk::Log::Verbose(velk::kTraceTag, "Next turn stop @ %d", target);
    // Counts the steps back, less than a whole turn. From lamp 3 to lamp 25 it is (3 - 25 + 28) %
    // 28 = 6, by way of 2, 1, 0, 27 and 26. Adding the ring size keeps the remainder from going
    // negative.
    const int steps = (mRun.position() - target + SharkPlaying::kRingSize) % SharkPlaying::kRingSize;
    mRun.startSteady(RingRun::kChase, target, steps, kBackStepSeconds, false);
    startUpdate();
}

void GSMarryRoundLayer::update(float seconds)
{
    // The callback lights the lamps that the light enters; the rest of the method waits until the
    // run is over.
    if (!mRun.advance(seconds, [this](int lamp, int stepsLeft, float step) { this->step(lamp, stepsLeft, step); }))
        return;
    if (mRun.position() != mRun.target())
        throw velk::Exception("error");
    stopUpdate();
    onResult();
}

void GSMarryRoundLayer::step(int lamp, int stepsLeft, float seconds)
{
    // The forward light clicks on the steps with 15 down to 1 left and has its own sound for the
    // stop. The backward one is silent here.
    if (!mBackward) {
        if (stepsLeft >= 1 && stepsLeft <= kClickingSteps)
            Audio::getInstance()->play("sound_shark_run_stop.mp3");
        else if (stepsLeft == 0)
            Audio::getInstance()->play("sound_shark_stoping2.mp3");
    }
    GSMarryNode& entered = *mLamps[size_t(lamp)];
    // The last lamp stays lit until a reset. Backwards, a tail of 0.1 s over steps of 0.05 s keeps
    // about two lamps lit behind the light.
    if (stepsLeft == 0)
        entered.setLit(true);
    else if (mBackward)
        entered.act(kBackTailSeconds);
    else
        entered.act(stepsLeft <= kSlowSteps ? seconds : kTailSeconds);
}

void GSMarryRoundLayer::onResult()
{
    velk::Log::Verbose(velk::kTraceTag, "onResult");
    stopRunSound();
    scheduleOnce("ONWIN", kWinAfterStop, [this] { showWin(); });
    const int target = mRun.target();
    addChild(placed(new AutoRemoveParticle("shark_result.plist"), GSMarryNode::ringPlace(target)), kSparkZ);

    if (!mSecondRunPending) {
        // By now the blinking that showWin began at 0.5 s is over, as it lasts 2.6 s. The lamp
        // goes out before the owner hears of the round's end.
        scheduleOnce("EndRun", kEndAfterStop, [this, target] {
            mLamps[size_t(target)]->reset();
            if (mRoundEnd)
                mRoundEnd();
        });
        return;
    }
    // Counted from the stop on the shark. Without a jackpot the fence comes at 2.5 s and the
    // second run at 6.5 s; with one, the jackpot shows at 2.5 s, the fence at 7.5 s and the run
    // starts at 11.5 s.
    float fenceAt = kJackpotAfterStop;
    if (const int64_t jackpot = SharkDataMng::Get()->myWin.jackpotWin; jackpot != 0) {
        scheduleOnce("JP", kJackpotAfterStop,
                     [this, jackpot] { addChild(new WinJp(jackpot, kJackpotSeconds), kShowZ); });
        fenceAt = kFenceAfterJackpot;
    }
    scheduleOnce("ShowLight", fenceAt, [this] { addChild(new LaserFences(kFenceSeconds), kFenceZ); });
    scheduleOnce("SecondRun", fenceAt + kFenceSeconds, [this, target] {
        // The shark's lamp is put out first, since runSecond moves the target on and a later reset
        // would reach the animal's lamp.
        mLamps[size_t(target)]->reset();
        runSecond(SharkDataMng::Get()->result.endLamp);
    });
}

void GSMarryRoundLayer::resetBG()
{
    mBackground->setPicture(SharkBG::pictureOf(SharkPlaying::SpeciesInRoundPos[size_t(mRun.target())]));
}

SharkBG* GSMarryRoundLayer::GetBG()
{
    return new SharkBG;
}

void GSMarryRoundLayer::showWin()
{
    const int target = mRun.target();
    const int species = SharkPlaying::SpeciesInRoundPos[size_t(target)];
    // The second argument is true on the round's last stop. On a shark's stop the second run is
    // still pending, because this comes 0.5 s after the stop and that run 6.5 s after it at the
    // earliest.
    addChild(new ResultShowNode(species, !mSecondRunPending), kShowZ);
    resetBG();
    mLamps[size_t(target)]->win();
    Audio::getInstance()->play("sound_shark_stop_ok.mp3");
}

void GSMarryRoundLayer::stopRunSound()
{
    if (mRunSound == kNoSound)
        return;
    // The handle is cleared as it is read, so a second call, such as stateOfBet after onResult,
    // stops nothing twice.
    Audio::getInstance()->stop(unsigned(std::exchange(mRunSound, kNoSound)));
}
