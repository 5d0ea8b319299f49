/*
 * Carries one fish from its construction to the callback that removes it. beginRun stores a path
 * and its timing; update then turns elapsed time into progress, and setPathPosition turns progress
 * into place, heading and rotation. A life ends through a finished path or through die, and both
 * lead to endLife. That call waits until syncRef is back at 0 before endNow runs the callback, so
 * a fish with a hit still pending stays in memory. The shadow has no state of its own: visit
 * copies the sprite's look to it before drawing.
 */
#include "GameFish2/FishKind.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "GameFish2/FishData.h"
#include "GameFish2/FishDraw.h"
#include "velk/Exception.h"
#include "velk/Format.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kFallbackDelay = 1.0f / 18;
constexpr uint8_t kShadowOpacity = 85;
constexpr float kShadowShift = 0.1f;
constexpr float kShadowBase = 15;
constexpr float kSpinDegreesPerSecond = 36;
constexpr float kHitFlashSeconds = 0.3f;
constexpr Color kHitTint{255, 0, 0};
constexpr float kDyingHold = 1.2f;
constexpr float kDyingFade = 0.2f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinks = 4;
constexpr float kEndDelay = 0.01f;
/// A fish that has swum less than this has not started yet.
constexpr float kNotStarted = 0.01f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTestFontSize = 24;
constexpr int kTestCircleSegments = 60;
constexpr float kTestLineWidth = 2;

/// Kinds drawn mirrored; the one drawn facing right.
constexpr int kFirstMirroredBoss = 20;
constexpr int kLastMirroredBoss = 22;
constexpr int kFacingRight = 23;

const char* const kSmallFishSounds[] = {
    "sound_fish_dieFish_die0.mp3", "sound_fish_dieFish_die1.mp3", "sound_fish_dieFish_die2.mp3",
    "sound_fish_dieFish_die3.mp3", "sound_fish_dieFish_die4.mp3",
};
const char* const kMiddleFishSounds[] = {"sound_fish_dieFish_douqifuwo.mp3", "sound_fish_dieFish_ohno.mp3"};

/// The great catches, by kind from 19.
const char* const kGreatCatchSounds[] = {
    "sound_fish_huangjinsha.mp3", "sound_fish_jinchan.mp3", "sound_fish_likui.mp3",
    "sound_fish_wukong.mp3",      "sound_fish_nazha.mp3",   "sound_fish_bombFull.mp3",
    "sound_fish_bombHalf.mp3",    "sound_fish_ship.mp3",    "sound_fish_wukong.mp3",
};
constexpr int kFirstGreatCatch = 19;

// Kinds 0 to 9 draw one of five sounds and 10 to 18 one of two, while 19 to 27 have a fixed one:
// kind 23 gives index 4 of the great catches. Other kinds get an empty name, for which die plays
// nothing.
std::string deathSoundOf(int kind)
{
    if (kind >= 0 && kind <= 9)
        return kSmallFishSounds[FishDraw::next() % std::size(kSmallFishSounds)];
    if (kind >= 10 && kind <= 18)
        return kMiddleFishSounds[FishDraw::next() & 1];
    const int great = kind - kFirstGreatCatch;
    if (great >= 0 && great < int(std::size(kGreatCatchSounds)))
        return kGreatCatchSounds[great];
    return {};
}

const AnimationInfo& descriptorOf(const std::vector<AnimationInfo>& list, int kind)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const AnimationInfo fallback = FishData::fallbackAnimation(kFallbackDelay);
    return kind >= 0 && kind < int(list.size()) ? list[size_t(kind)] : fallback;
}

} // namespace

FishKind::FishKind(int kind_, EndOfLife onEnd_) : id(s_no++), kind(kind_)
{
    const FishData::Data* row = FishData::GetShared()->getInfo(kind);
    if (!row)
        throw velk::Exception(velk::format("no fish of kind %d", kind));
    size = row->size;
    // A range of 0 or 1 adds nothing, which also keeps a zero out of the modulo. A base of 20 with
    // a range of 5 pays 20 to 24.
    const auto range = unsigned(row->payRange);
    pay = unsigned(row->payBase) + (range < 2 ? 0 : CasinoRandom.next() % range);

    shadow = addChild(new Sprite);
    shadow->setColor(kBlack);
    shadow->setOpacity(kShadowOpacity);
    // Creates the sprite, so it has to come before the flips below.
    setNormal();
    if (kind >= kFirstMirroredBoss && kind <= kLastMirroredBoss) {
        sprite->setFlippedX(true);
        shadow->setFlippedX(true);
    } else if (kind == kFacingRight) {
        sprite->setFlippedY(true);
        shadow->setFlippedY(true);
    }
    // A size of 50 gives 0.1 * 50 + 15 = 20 on both axes. The sprite and shadow are rotated, not
    // the fish node, so the shadow stays on the same side while the fish turns.
    const float d = kShadowShift * size + kShadowBase;
    shadow->setPosition({d, d});
    onEnd = std::move(onEnd_);
}

// The first call creates the sprite and measures the hit ellipse and the screen; a later call just
// puts the swimming picture back.
void FishKind::setNormal()
{
    const AnimationInfo& info = descriptorOf(FishData::GetShared()->getNormalAnis(), kind);
    if (!sprite) {
        sprite = addChild(LoadSprite(info));
        sprite->setAnchor(Anchor::kMiddle);
        sprite->setPosition({0, 0});
        const Size frame = sprite->size();
        // Squares of the half axes: a frame 80 wide and 200 high gives 10000 along the body and
        // 1600 across it. The picture of kind 23 lies on its side, so its two values are swapped.
        along2 = frame.height * frame.height / 4;
        across2 = frame.width * frame.width / 4;
        if (kind == kFacingRight)
            std::swap(along2, across2);
        screenWidth = ccex::P::width();
        screenHeight = ccex::P::height();
    } else {
        ResetSprite(sprite, info);
    }
    sprite->stopAllActions();
    // A single picture has nothing to animate and spins instead, one turn in ten seconds. Clearing
    // turnsWithPath keeps setPathPosition from overwriting that spin.
    if (info.columns * info.rows < 2) {
        sprite->run(forever(rotateBy(1, kSpinDegreesPerSecond)));
        turnsWithPath = false;
    } else {
        sprite->run(forever(animate(LoadAnimation(info))));
    }
}

void FishKind::setDie(std::function<void()> then)
{
    sprite->stopAllActions();
    // Runs beside the endless death animation or blinking started below and calls `then` after 1.2
    // + 0.2 = 1.4 seconds. The old actions must be stopped before this, or the stop would cancel
    // the sequence too.
    if (then)
        sprite->run(sequence(delay(kDyingHold), fadeOut(kDyingFade), call(std::move(then))));
    const FishData::Data* row = FishData::GetShared()->getInfo(kind);
    if (row && row->dieFrames != 0) {
        const AnimationInfo& info = descriptorOf(FishData::GetShared()->getDyingAnis(), kind);
        ResetSprite(sprite, info);
        sprite->run(forever(animate(LoadAnimation(info))));
    } else {
        sprite->run(forever(blink(kBlinkSeconds, kBlinks)));
    }
}

void FishKind::beginRun(Path path_, float duration_, float delay_)
{
    path = std::move(path_);
    duration = duration_;
    delayLeft = delay_;
    elapsed = 0;
    startUpdate();
    // Puts the fish at its start point now, as update does not move it while the delay lasts.
    setPathPosition(0);
}

void FishKind::update(float dt)
{
    // The frame that uses up the delay does not move the fish, and its surplus is dropped.
    if (delayLeft > 0) {
        delayLeft -= dt;
        return;
    }
    // The delay above still runs at normal speed. A fish that has barely moved gets its full
    // duration as elapsed time, so it ends in this same frame.
    if (goFast) {
        dt *= kFastFactor;
        if (elapsed < kNotStarted)
            elapsed = duration;
    }
    elapsed += dt;
    if (elapsed < duration) {
        setPathPosition(elapsed / duration);
        return;
    }
    hittable = false;
    stopUpdate();
    // A timer makes the call, so the callback does not remove the fish from inside its own update.
    scheduleOnce("END", kEndDelay, [this] { endLife(); });
}

void FishKind::setPathPosition(float t)
{
    // The same t that gave the two points also places the fish between them: (0, 0) and (100, 0)
    // at 0.25 give (25, 0).
    const auto [a, b] = path(t);
    const auto at = a + (b - a) * t;
    setPosition({at.x(), at.y()});
    heading = std::atan2(b.y() - a.y(), b.x() - a.x());
    // The heading runs counterclockwise from the right, sprite rotation clockwise from an upright
    // picture. Swimming right is heading 0 and turns the sprite by 90; swimming up is 90 and turns
    // it by 0.
    if (turnsWithPath)
        sprite->setRotation(kind == kFacingRight ? -heading * kDegreesPerRadian : 90 - heading * kDegreesPerRadian);
}

// Call it after beginRun, which would set the elapsed time back to 0. The fish moves to the new
// place at its next update.
void FishKind::timeShift(float fraction)
{
    delayLeft = 0;
    elapsed = duration * fraction;
}

bool FishKind::isHit(Vec2 point, float margin) const
{
    // Left and bottom allow for the fish's size, right and top do not: fish are fired at from below.
    const Vec2 q = position();
    if (q.x < -size || q.x > screenWidth || q.y < -size || q.y > screenHeight)
        return false;
    // The angle between the body and the line to the point gives the ellipse's radius in that
    // direction. With half axes 100 and 40, a point straight ahead has k = 0 and a reach of 100,
    // so a margin of 20 hits below 120; towards the side the reach shrinks to 40.
    const float theta = std::atan2(q.y - point.y, q.x - point.x) - heading;
    const float k = std::tan(theta);
    const float x2 = 1 / (1 / along2 + k * k / across2);
    const float reach = std::sqrt(x2 + k * k * x2);
    return std::hypot(point.x - q.x, point.y - q.y) < reach + margin;
}

void FishKind::onHit()
{
    if (!hittable)
        throw velk::Exception("Nil");
    // Without this, the timer of an earlier hit would end the new flash too soon.
    cancelTimer("HitColor");
    sprite->setColor(kHitTint);
    scheduleOnce("HitColor", kHitFlashSeconds, [this] { sprite->setColor(kWhite); });
}

void FishKind::die()
{
    velk::Log::Verbose(velk::kTraceTag, "******** Fish %u Die", id);
    hittable = false;
    // This stops the actions of the fish node; setDie stops those of the sprite.
    stopAllActions();
    stopUpdate();
    setDie([this] { endLife(); });
    if (const std::string sound = deathSoundOf(kind); !sound.empty())
        Audio::getInstance()->play(sound);
}

void FishKind::endLife()
{
    if (syncRef != 0) {
        lifeEnded = true;
        return;
    }
    endNow();
}

// With two hits pending at the end of the path, the first answer leaves 1 and the fish waits; the
// second reaches 0 and ends it. A fish still swimming at 0 swims on.
void FishKind::decSyncRef()
{
    if (--syncRef == 0 && lifeEnded)
        endNow();
}

// Calls a local copy, because onEnd itself may be destroyed with the fish while the callback runs.
void FishKind::endNow()
{
    velk::Log::Verbose(velk::kTraceTag, "Fish REF:%d", s_ref);
    // The callback removes the fish, so nothing may touch it after this call.
    const EndOfLife callback = onEnd;
    if (callback)
        callback(this);
}

std::vector<unsigned> FishKind::popLinkedFish()
{
    if (linkedFish.empty())
        return {};
    std::vector<unsigned> front = std::move(linkedFish.front());
    linkedFish.pop_front();
    return front;
}

void FishKind::setDirect(float degrees)
{
    if (turnsWithPath)
        sprite->setRotation(kind == kFacingRight ? degrees - 90 : degrees);
}

void FishKind::testPos(float t)
{
    stopUpdate();
    setPathPosition(t);
}

void FishKind::showTest()
{
    auto* label = addChild(new Label(velk::format("%dF", kind), kTestFontSize), 1);
    label->setPosition({0, 0});
    auto* circle = addChild(new ShapeNode, 1);
    constexpr Color kYellow{255, 255, 0, 255};
    const auto around = [&](int i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / kTestCircleSegments;
        return Vec2{size * std::cos(a), size * std::sin(a)};
    };
    // A circle of radius `size`, the measure isHit uses for its left and bottom bounds, not the
    // ellipse. The last segment ends at a full turn and closes it.
    for (int i = 0; i < kTestCircleSegments; ++i)
        circle->addLine(around(i), around(i + 1), kTestLineWidth, kYellow);
}

void FishKind::visit(Renderer& renderer, const Transform& parentTransform)
{
    // The shadow copies whatever frame the sprite shows, so it needs no animation of its own.
    shadow->setFrame(sprite->frame());
    shadow->setRotation(sprite->rotation());
    shadow->setVisible(sprite->isVisible());
    // Scales with the sprite, so the shadow fades along in a death: a sprite at 128 gives 85 * 128
    // / 255 = 42.
    shadow->setOpacity(uint8_t(kShadowOpacity * sprite->opacity() / 255));
    MyNode::visit(renderer, parentTransform);
}
