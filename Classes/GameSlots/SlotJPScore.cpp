/*
 * Builds the jackpot popups in their constructors and then plays each as a chain of one-shot
 * timers, where every step schedules the next and the last starts the amount's roll and the bell.
 * The shared base holds the look, the amount, the close callback and the bell's id, and the two
 * popups add their pictures and timing. A touch hands the callback over and silences the bell, and
 * its release removes the popup. Leaving the scene cancels whatever step is still pending.
 */
#include "GameSlots/SlotJPScore.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameSlots/SlotJP.h"
#include "Menu/MenuTips.h"
#include "Part/ActiveNumber.h"
#include "Part/AvatarIcon.h"
#include "Part/WidgetKit.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotJPScore {
constexpr Color kDim{0, 0, 0, 153};
constexpr int kRays = 8;
// Eight rays give 45 degrees each, so they stand at 0, 45 and so on up to 315.
constexpr float kRayStep = 360.0f / kRays;
constexpr float kRayStart = 0.1f;
constexpr float kRayGrow = 0.3f;
constexpr float kRaySettle = 0.4f;
constexpr float kRaySettled = 0.8f;
constexpr float kTurnSeconds = 3;
constexpr Vec2 kBurstAt{840, 356};
constexpr Vec2 kBannerAt{840, 350};
constexpr Vec2 kPoolNameAt{840, 230};
constexpr Vec2 kOtherPoolNameAt{840, 292};
constexpr Vec2 kAmountAt{840, 120};
constexpr Vec2 kOtherAmountAt{840, 159};
constexpr Vec2 kOwnHeadAt{840, 524};
constexpr Vec2 kOtherHeadAt{850, 504};
constexpr Vec2 kAvatarAt{848, 518};
constexpr Vec2 kNameAt{848, 450};
constexpr const char* kHalo = "image_game_bigwin_halo.png";
const LabelSystemInfo kNameInfo{23, {0, 0, 0, 255}, kNameAt};
// Passed on with the first character '0', so the strip's glyphs must run on from that digit.
constexpr size_t kAmountGlyphs = 11;
/// Banners wait out of view this far to the right.
constexpr float kOffStage = 800;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBurstScale = 2;
constexpr float kRollSeconds = 4;
enum Z : int { kBurstZ = 1, kHeadZ = 2, kAvatarZ = 3, kNameZ = 4, kAmountZ = 5 };
constexpr const char* kDuang = "sound_effect_duang.mp3";
constexpr const char* kShoo = "sound_effect_shoo.mp3";
constexpr const char* kBell = "sound_bell.mp3";
} // namespace SrcSlotJPScore

using namespace SrcSlotJPScore;

// The rays share one position and are anchored at the middle of one edge, so their rotations fan
// them out around that point.
SlotJPScoreStar::SlotJPScoreStar(const SlotJPLook& look)
{
    for (int i = 0; i < kRays; ++i) {
        Sprite* ray = addChild(LoadSprite(SpriteInfo{look.star, {0, 0}, {0.5f, 1.0f}}));
        ray->setRotation(kRayStep * float(i));
        ray->setScale(kRayStart);
        // Only the first round grows from 0.1. Later rounds start where the last one settled, so
        // the ray then pulses between 0.8 and 1 every 0.7 seconds.
        ray->run(forever(sequence(scaleTo(kRayGrow, 1), scaleTo(kRaySettle, kRaySettled))));
    }
    // Turns the whole node, which leaves each ray's own angle and pulse alone. A full circle ends
    // where it began, so the repeat shows no jump.
    run(forever(rotateBy(kTurnSeconds, 360)));
}

// The look is kept by reference and must outlive the popup, as the two machines' constant tables
// do.
SlotJPScore::SlotJPScore(const SlotJPLook& look, int64_t amount, std::function<void()> onClose)
    : mLook(look), mAmount(amount), mOnClose(std::move(onClose))
{
    addChild(new velk::MyLayerColor(kDim));
}

void SlotJPScore::addBurst(const char* head, Vec2 headAt, int headZ)
{
    addChild(placed(new SlotJPScoreStar(mLook), kBurstAt), kBurstZ);
    Sprite* shown = addChild(LoadSprite(SpriteInfo{head, headAt}), headZ);
    shown->setScale(0);
    shown->run(scaleTo(kGrowSeconds, 1));
}

// Must run before _actNum, which uses mNumber unchecked. The number stays hidden so that its
// starting zero is not seen before the roll.
void SlotJPScore::addAmount(Vec2 at)
{
    mNumber = addChild(new ActiveNumber(LabelAtlasInfo{mLook.amountStrip, '0', kAmountGlyphs, at}, 0, 0), kAmountZ);
    mNumber->setVisible(false);
}

// Starts 800 to the right of its place, for example at x 1640 for a place at 840. The caller keeps
// the sprite and slides it in.
Sprite* SlotJPScore::addPoolName(bool big, Vec2 at)
{
    return addChild(LoadSprite(SpriteInfo{big ? mLook.bigPoolName : mLook.smallPoolName, at + Vec2{kOffStage, 0}}),
                    kNameZ);
}

void SlotJPScore::_actNum()
{
    // The bell loops, so its id is kept for stopBell. Nothing here ends it with the four-second
    // roll; the touch or the exit does.
    mBellId = Audio::getInstance()->play(kBell, true);
    mNumber->setVisible(true);
    mNumber->setNumberActive(mAmount, kRollSeconds, true);
}

void SlotJPScore::listenForClose(bool closeFirst)
{
    AddOneByOneTouch(
        this, true,
        [this, closeFirst](const Touch&) {
            // Taken out of the member before it is called, so a second touch cannot run it again.
            auto onClose = std::exchange(mOnClose, {});
            if (!closeFirst)
                stopBell();
            if (onClose)
                onClose();
            // With closeFirst this is the stop that counts, and the callback still finds ringing()
            // true. Otherwise the bell is already silent and this does nothing.
            stopBell();
            return true;
        },
        {}, [this](const Touch&) { removeFromParent(); });
}

void SlotJPScore::stopBell()
{
    // The id is reset as it is used, so repeated calls are harmless. The test also keeps -1 from
    // being cast to a huge unsigned id.
    if (mBellId > 0)
        Audio::getInstance()->stop(unsigned(std::exchange(mBellId, -1)));
}

void SlotJPScore::onExitStarted()
{
    // A finger held past the roll, or a room left under the popup, must not leave the bell ringing.
    cancelAllTimers();
    // The timers go first: a pending ActNum could otherwise start the bell again after this stop.
    stopBell();
    MenuBase::onExitStarted();
}

SlotJPMyScore::SlotJPMyScore(const SlotJPLook& look, int64_t amount, bool big, std::function<void()> onClose)
    : SlotJPScore(look, amount, std::move(onClose))
{
    addChild(placed(new SlotJPScoreStar(mLook), kBurstAt), kBurstZ);
    mBanner = addChild(LoadSprite(SpriteInfo{look.congratulations, kBannerAt + Vec2{kOffStage, 0}}), kNameZ);
    mPoolName = addPoolName(big, kPoolNameAt);
    addAmount(kAmountAt);
    for (const SpriteInfo& grown : {SpriteInfo{kHalo, kBurstAt}, SpriteInfo{look.ownHead, kOwnHeadAt}}) {
        Sprite* sprite = addChild(LoadSprite(grown), kHeadZ);
        sprite->setScale(0);
        sprite->run(scaleTo(kGrowSeconds, 1));
    }
    // A second copy of the head, hidden at full size until _showDragon blows it up, while the
    // first copy stays in place.
    mBurstHead = addChild(LoadSprite(SpriteInfo{look.ownHead, kOwnHeadAt}), kHeadZ);
    mBurstHead->setVisible(false);
    listenForClose(false);
    constexpr float kDragonAfter = 0.25f;
    // The steps fall at 0.25 seconds for the burst, 0.55 for the names and 1.35 for the amount.
    scheduleOnce("ShowDragon", kDragonAfter, [this] { _showDragon(); });
}

void SlotJPMyScore::_showDragon()
{
    Audio::getInstance()->play(kDuang);
    mBurstHead->setVisible(true);
    // Doubles in size while it fades, both over the same 0.3 seconds, so it is gone when it is
    // largest.
    mBurstHead->run(spawn(scaleTo(kGrowSeconds, kBurstScale), fadeOut(kGrowSeconds)));
    constexpr float kNameAfter = 0.3f;
    scheduleOnce("ShowName", kNameAfter, [this] { _showJPName(); });
}

void SlotJPMyScore::_showJPName()
{
    const auto slideIn = [](Vec2 to) {
        // The sound is part of the sequence, so a delayed slide is heard when it starts moving and
        // not when it is queued.
        return sequence(call([] { Audio::getInstance()->play(kShoo); }),
                        moveTo(kSlideSeconds, to).eased(ease::exponentialOut()));
    };
    mBanner->run(slideIn(kBannerAt));
    // Waits out the banner's slide, so the two come in one after the other and are done after 0.6
    // seconds, before the amount starts at 0.8.
    mPoolName->run(sequence(delay(kSlideSeconds), slideIn(kPoolNameAt)));
    constexpr float kNumberAfter = 0.8f;
    scheduleOnce("ActNum", kNumberAfter, [this] { _actNum(); });
}

SlotJPOtherScore::SlotJPOtherScore(const SlotJPLook& look, int64_t amount, bool big, uint32_t uid,
                                   std::function<void()> onClose)
    : SlotJPScore(look, amount, std::move(onClose))
{
    const auto player = DataMng::Get()->players().getPlayer(uid);
    if (!player) {
        // The tip's button ends the popup, and the wins still queued behind it go on.
        MenuTips::ShowTips(TextMng::get("DataErrorPleaseRestart"), [self = engine::WeakRef<SlotJPOtherScore>(this)] {
            // The popup may be gone by the time the button is pressed, so it is reached through a
            // weak reference.
            if (SlotJPOtherScore* popup = self) {
                if (auto onClose = std::exchange(popup->mOnClose, {}))
                    onClose();
                popup->removeFromParent();
            }
        });
        // Leaves the avatar, name, pool name and number null. No timer has been started, so no
        // later step uses them.
        return;
    }
    addBurst(look.otherHead, kOtherHeadAt, kHeadZ);
    mAvatar = addChild(placed(new AvatarIcon(uid, player->avatarId, 0, player->vipLevel), kAvatarAt), kAvatarZ);
    mAvatar->setVisible(false);
    mName = addChild(LoadLabel(kNameInfo, player->getName()), kAvatarZ);
    mName->setVisible(false);
    mPoolName = addPoolName(big, kOtherPoolNameAt);
    addAmount(kOtherAmountAt);
    listenForClose(true);
    Audio::getInstance()->play(kDuang);
    constexpr float kHeadAfter = 0.3f;
    scheduleOnce("ShowHead", kHeadAfter, [this] { _showHead(); });
}

void SlotJPOtherScore::_showHead()
{
    mAvatar->setVisible(true);
    mName->setVisible(true);
    constexpr float kTypeAfter = 0.2f;
    scheduleOnce("ShowType", kTypeAfter, [this] {
        Audio::getInstance()->play(kShoo);
        // Moves by the same distance that addPoolName added, so the name ends exactly at its
        // place. The slide takes 0.3 seconds and the amount follows 0.5 after its start.
        mPoolName->run(moveBy(kSlideSeconds, {-kOffStage, 0}).eased(ease::exponentialOut()));
        constexpr float kNumberAfter = 0.5f;
        scheduleOnce("ActNum", kNumberAfter, [this] { _actNum(); });
    });
}

// The classes from here on only bind a machine's table; a change to the shared classes reaches
// both machines.
SHJPScoreStar::SHJPScoreStar() : SlotJPScoreStar(kSHJPLook) {}

YZMJPScoreStar::YZMJPScoreStar() : SlotJPScoreStar(kYZMJPLook) {}

SHJPMyScore::SHJPMyScore(int64_t amount, bool big, std::function<void()> onClose)
    : SlotJPMyScore(kSHJPLook, amount, big, std::move(onClose))
{}

SHJPOtherScore::SHJPOtherScore(int64_t amount, bool big, uint32_t uid, std::function<void()> onClose)
    : SlotJPOtherScore(kSHJPLook, amount, big, uid, std::move(onClose))
{}

YZMJPMyScore::YZMJPMyScore(int64_t amount, bool big, std::function<void()> onClose)
    : SlotJPMyScore(kYZMJPLook, amount, big, std::move(onClose))
{}

YZMJPOtherScore::YZMJPOtherScore(int64_t amount, bool big, uint32_t uid, std::function<void()> onClose)
    : SlotJPOtherScore(kYZMJPLook, amount, big, uid, std::move(onClose))
{}
