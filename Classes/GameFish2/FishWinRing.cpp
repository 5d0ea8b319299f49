/*
 * Shows a win in a spinning ring for a few seconds. The constructor only stores its arguments and
 * starts a timer; showRing then builds the children, lets addDecoration add what the type calls
 * for, bounces the whole node in and schedules remove. The sound's id is kept from showRing so
 * that remove can stop the sound.
 */
#include "GameFish2/FishWinRing.h"

#include "Audio.h"
#include "GameFish2/FishDraw.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishWinRing {
const SpriteInfo spRing{"image_game_fish_win_flower.png"};
const SpriteInfo spStars{"image_game_fish_win_stars.png", {0, 50}};
const SpriteInfo spBanner{"image_game_fish_win_r2.png", {0, -86}};
const SpriteInfo spRibbon{"image_game_fish_win_ribbon.png"};
/// The kinds whose names are pictures; the others are written.
constexpr int kFirstNamedKind = 15;
// kNamePictures has one entry for each kind from the first to the last, so the three change
// together.
constexpr int kLastNamedKind = 19;
const char* const kNamePictures[] = {"image_game_fish_win_f15.png", "image_game_fish_win_f16.png",
                                     "image_game_fish_win_f17.png", "image_game_fish_win_f18.png",
                                     "image_game_fish_win_f19.png"};
const LabelSystemInfo lbName{32, {255, 255, 255}, {0, -70}};
const LabelAtlasInfo lbWin{"image_num_num_14.png"};
const char* const kSounds[] = {"sound_fish_ring1.mp3", "sound_fish_ring3.mp3"};

enum Type { kRingOnly = 1, kBanner = 2 };
enum Z { kZStars, kZRing, kZDecoration, kZName, kZWin };
constexpr float kBannerStarsScale = 0.87f;
constexpr float kShowDelay = 1;
constexpr float kShownSeconds = 4;
constexpr float kSwing = 30;
} // namespace SrcFishWinRing

FishWinRing::FishWinRing(int type, const std::string& name, int kind, uint64_t win, std::function<void()> onRemove)
    : type(type), kind(kind), name(name), win(win), onRemove(std::move(onRemove))
{
    scheduleOnce("OnShowRing", SrcFishWinRing::kShowDelay, [this] { showRing(); });
}

void FishWinRing::showRing()
{
    using namespace SrcFishWinRing;

    addChild(LoadSprite(spRing), kZRing)->run(forever(rotateBy(0.5f, -80)));

    StripLabel* number = addChild(LoadLabel(lbWin, velk::NumToString(win)), kZWin);
    // Starts at one end of the swing, so that the loop has no jump: from 30 to -30 and back takes
    // 1.6 s.
    number->setRotation(kSwing);
    number->run(forever(sequence(rotateTo(0.8f, -kSwing), rotateTo(0.8f, kSwing))));

    addDecoration();

    // Scales ring, number and decoration as one, from 0 through 1.2, 0.9, 1.08 and 0.9 to 1 in
    // 0.67 s.
    setScale(0);
    run(sequence(scaleTo(0.25f, 1.2f).eased(ease::sineOut()), scaleTo(0.12f, 0.9f).eased(ease::sineIn()),
                 scaleTo(0.1f, 1.08f).eased(ease::out(2)), scaleTo(0.1f, 0.9f).eased(ease::in(2)),
                 scaleTo(0.1f, 1).eased(ease::out(2))));

    const int played = Audio::getInstance()->play(kSounds[FishDraw::next() & 1]);
    // A result of 0 or less is kept as 0, which remove takes as nothing to stop.
    soundId = played > 0 ? unsigned(played) : 0;
    scheduleOnce("OnRemove", kShownSeconds, [this] { remove(); });
}

void FishWinRing::addDecoration()
{
    using namespace SrcFishWinRing;

    if (type == kRingOnly)
        return;
    if (type != kBanner) {
        addChild(LoadSprite(spStars), kZStars);
        addChild(LoadSprite(spRibbon), kZDecoration);
        return;
    }
    addChild(LoadSprite(spStars), kZStars)->setScale(kBannerStarsScale);
    addChild(LoadSprite(spBanner), kZDecoration);
    // Kind 17 gives index 2, the picture f17; kind 20 is written from the name.
    if (kind >= kFirstNamedKind && kind <= kLastNamedKind)
        addChild(LoadSprite(SpriteInfo{kNamePictures[kind - kFirstNamedKind], lbName.position}), kZName);
    else
        addChild(LoadLabel(lbName, name), kZName);
}

void FishWinRing::remove()
{
    if (soundId != 0)
        Audio::getInstance()->stop(soundId);
    // Called before the node leaves its parent, since leaving may destroy the node and the stored
    // function with it.
    if (onRemove)
        onRemove();
    removeFromParent();
}
