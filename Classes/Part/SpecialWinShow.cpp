/*
 * Plays the announcement as a chain of timed steps, in which each step starts its actions and
 * schedules the next. The constructor builds the parts unseen and starts the beams and the halo;
 * the title, its echo and the closing follow. With the default afterEcho() the whole show takes
 * 0.3 + 0.5 + 1.5 + 0.2 = 2.5 seconds.
 */
#include "Part/SpecialWinShow.h"

#include "Audio.h"
#include "Part/BigWinLazers.h"
#include "Part/WidgetKit.h"

namespace SrcSpecialWinShow {
constexpr const char* kHalo = "image_game_bigwin_halo.png";
constexpr const char* kDropSound = "sound_effect_duang.mp3";
constexpr float kGrowSeconds = 0.4f;
constexpr float kHaloScale = 0.8f;
constexpr float kBeamDegreesPerSecond = 15;
constexpr float kTitleScale = 2.3f;
constexpr float kTitleOvershoot = 2.4f;
constexpr float kEchoScale = 3.1f;
constexpr float kShrinkSeconds = 0.2f;
} // namespace SrcSpecialWinShow

using namespace SrcSpecialWinShow;

namespace {

// Drawn from back to front; kAboveTitleZ in the header comes right after the last of these.
enum ZOrder { kBeamsZ, kHaloZ, kTitleZ, kTitleCopyZ };

} // namespace

SpecialWinShow::SpecialWinShow(const std::string& title, const Look& look, std::function<void()> onClosed)
    : mLook(look), mOnClosed(std::move(onClosed))
{
    // Closing goes through the scheduler, not straight from the constructor, where the show has no
    // parent to leave yet. The sprites stay null on this path, so the steps that use them must not
    // be run.
    if (title.empty()) {
        scheduleOnce("OnClose", 0, [this] { _onClose(); });
        return;
    }
    mLazers1 = addChild(scaled(placed(new BigWinLazers, look.beams), 0), kBeamsZ);
    mLazers2 = addChild(scaled(placed(new BigWinLazers, look.beams), 0), kBeamsZ);
    mHalo = addChild(scaled(LoadSprite(SpriteInfo{kHalo, look.halo}), 0), kHaloZ);
    mTitle = addChild(hidden(LoadSprite(SpriteInfo{title, look.title})), kTitleZ);
    mTitleCopy = addChild(hidden(LoadSprite(SpriteInfo{title, look.title})), kTitleCopyZ);
    _showLazer();
}

void SpecialWinShow::_showLazer()
{
    mLazers1->run(scaleTo(kGrowSeconds, 1));
    mLazers2->run(scaleTo(kGrowSeconds, 1));
    mHalo->run(scaleTo(kGrowSeconds, kHaloScale));
    // Comes 0.1 seconds before the growing ends, so the title appears while the beams still
    // spread.
    scheduleOnce("ShowSpecial", 0.3f, [this] { _showSpecial(); });
}

void SpecialWinShow::_showSpecial()
{
    mLazers1->run(forever(rotateBy(1, kBeamDegreesPerSecond)));
    mLazers2->run(forever(rotateBy(1, -kBeamDegreesPerSecond)));
    mTitle->setVisible(true);
    mTitle->setScale(kTitleScale);
    mTitle->setOpacity(0);
    mTitle->run(sequence(spawn(fadeTo(0.2f, 255), scaleTo(0.2f, kTitleOvershoot)),
                         scaleTo(0.3f, 1).eased(ease::exponentialIn()),
                         call([] { Audio::getInstance()->play(kDropSound); })));
    // The title takes 0.2 + 0.3 seconds to swell and drop, so the echo starts as it lands.
    scheduleOnce("ShowSpecialCopy", 0.5f, [this] { _showSpecialCopy(); });
}

void SpecialWinShow::_showSpecialCopy()
{
    mTitleCopy->setVisible(true);
    mTitleCopy->run(spawn(scaleTo(0.5f, kEchoScale), fadeTo(0.5f, 0)));
    // Called when the echo starts, not when it has faded: of the default 1.5 seconds, the first
    // 0.5 are the echo itself.
    afterEcho();
}

void SpecialWinShow::closeAfter(float seconds)
{
    scheduleOnce("OnClose", seconds, [this] { _onClose(); });
}

void SpecialWinShow::_onClose()
{
    run(scaleTo(kShrinkSeconds, mLook.closingScale));
    // Waits for the shrinking to end. The removal comes last because it may destroy this object,
    // and the callback with it.
    scheduleOnce("OnRemove", kShrinkSeconds, [this] {
        if (mOnClosed)
            mOnClosed();
        removeFromParent();
    });
}
