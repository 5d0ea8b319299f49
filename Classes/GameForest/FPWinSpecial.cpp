#include "GameForest/FPWinSpecial.h"

#include "Audio.h"
#include "GameForest/FPLightning.h"
#include "Part/BigWinLazers.h"
#include "Part/WidgetKit.h"
#include "Rules/FPPlaying.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPWinSpecial {
/// By kind less one.
const std::string spTitles[FPPlaying::kResultKindCount - 1] = {"image_game_forest_special_big_3.png",
                                                               "image_game_forest_special_big_4.png",
                                                               "image_game_forest_special_double.png"};
constexpr Vec2 posTitle{667, 375};
const SpriteInfo spHalo{"image_game_bigwin_halo.png", {667, 372}};
constexpr Vec2 posLazers{667, 375};

constexpr float kGrowSeconds = 0.4f;
constexpr float kHaloScale = 0.8f;
constexpr float kLazerDegreesPerSecond = 15;
constexpr float kTitleScale = 2.3f;
constexpr float kTitleOvershoot = 2.4f;
constexpr float kEchoScale = 3.1f;
constexpr float kShrinkSeconds = 0.2f;
} // namespace SrcFPWinSpecial

using namespace SrcFPWinSpecial;

namespace {

enum ZOrder { kLazersZ, kHaloZ, kTitleZ, kTitleCopyZ, kLightningZ };

bool isSpecial(int kind)
{
    return kind > FPPlaying::kNormal && kind < FPPlaying::kResultKindCount;
}

} // namespace

const std::string& FPWinSpecial::titleOf(int kind)
{
    return spTitles[size_t(std::clamp(kind, 1, FPPlaying::kResultKindCount - 1) - 1)];
}

FPWinSpecial::FPWinSpecial(int kind, std::function<void()> onClose) : mOnClose(std::move(onClose))
{
    swallowTouches();
    if (!isSpecial(kind)) {
        velk::Log::Error(velk::kErrorTag, "FPWinSpecial: no special of kind %d", kind);
        scheduleOnce("OnClose", 0, [this] { _onClose(); });
        return;
    }
    buildShow(kind);
    _showLazer();
}

void FPWinSpecial::buildShow(int kind)
{
    mLazers1 = addChild(scaled(placed(new BigWinLazers, posLazers), 0), kLazersZ);
    mLazers2 = addChild(scaled(placed(new BigWinLazers, posLazers), 0), kLazersZ);
    mHalo = addChild(scaled(LoadSprite(spHalo), 0), kHaloZ);
    mTitle = addChild(hidden(LoadSprite(SpriteInfo{titleOf(kind), posTitle})), kTitleZ);
    mTitleCopy = addChild(hidden(LoadSprite(SpriteInfo{titleOf(kind), posTitle})), kTitleCopyZ);
    if (kind == FPPlaying::kDouble)
        mLightning = addChild(new FPLightning, kLightningZ);
}

void FPWinSpecial::swallowTouches()
{
    addTouchListener({.swallows = true, .began = [](const Touch&) { return true; }});
}

void FPWinSpecial::_showLazer()
{
    mLazers1->run(scaleTo(kGrowSeconds, 1));
    mLazers2->run(scaleTo(kGrowSeconds, 1));
    mHalo->run(scaleTo(kGrowSeconds, kHaloScale));
    scheduleOnce("ShowSpecial", 0.3f, [this] { _showSpecial(); });
}

void FPWinSpecial::_showSpecial()
{
    mLazers1->run(forever(rotateBy(1, kLazerDegreesPerSecond)));
    mLazers2->run(forever(rotateBy(1, -kLazerDegreesPerSecond)));
    mTitle->setVisible(true);
    mTitle->setScale(kTitleScale);
    mTitle->setOpacity(0);
    mTitle->run(sequence(spawn(fadeTo(0.2f, 255), scaleTo(0.2f, kTitleOvershoot)),
                         scaleTo(0.3f, 1).eased(ease::exponentialIn()),
                         call([] { Audio::getInstance()->play("sound_effect_duang.mp3"); })));
    scheduleOnce("ShowSpecialCopy", 0.5f, [this] { _showSpecialCopy(); });
}

void FPWinSpecial::_showSpecialCopy()
{
    mTitleCopy->setVisible(true);
    mTitleCopy->run(spawn(scaleTo(0.5f, kEchoScale), fadeTo(0.5f, 0)));
    scheduleOnce("OnClose", 1.5f, [this] { _onClose(); });
}

void FPWinSpecial::_onClose()
{
    run(scaleTo(kShrinkSeconds, 0));
    scheduleOnce("OnRemove", kShrinkSeconds, [this] {
        if (mOnClose)
            mOnClose();
        removeFromParent();
    });
}
